/*
 * Implements the headless backend's savePng by handing frame and path to captureOffscreen.
 */
#include "engine/render/null/null_backend.hpp"

#include "engine/render/sdl/software_capture.hpp"

namespace engine {

bool NullBackend::savePng(const RenderFrame& frame, const std::filesystem::path& path) {
  return captureOffscreen(frame, path);
}

}  // namespace engine
