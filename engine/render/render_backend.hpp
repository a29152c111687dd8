#pragma once

#include <filesystem>

namespace engine {

struct RenderFrame;

// Where frames go: a window (sdl/) or nowhere (null/). Main thread.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // The display's dots per inch, 0 when unknown.
  virtual float dpi() const = 0;
  // Shows a frame; the headless backend draws nothing.
  virtual void present(const RenderFrame& frame) = 0;
  // Draws the frame once more and writes it as PNG. False, logged, when it could not.
  virtual bool savePng(const RenderFrame& frame, const std::filesystem::path& path) = 0;
};

}  // namespace engine
