#pragma once

#include <filesystem>

namespace engine {

struct RenderFrame;

// Draws a frame into an offscreen software surface of the frame's size and writes it as PNG.
// Needs no window and no video device, so headless runs can still take screenshots.
bool captureOffscreen(const RenderFrame& frame, const std::filesystem::path& path);

}  // namespace engine
