#pragma once

#include <memory>
#include <string>

#include "engine/render/render_backend.hpp"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlPainter;

// A resizable SDL2 window. The game draws on a canvas of the logical screen size, which SDL
// letterboxes into whatever shape the window has. Vsync is off: the app paces the frames.
class SdlWindowBackend final : public RenderBackend {
 public:
  // Throws std::runtime_error when no window can be opened (no display).
  explicit SdlWindowBackend(const std::string& title);
  ~SdlWindowBackend() override;

  float dpi() const override { return dpi_; }
  void present(const RenderFrame& frame) override;
  // Draws the frame into a texture of the canvas' size and reads the renderer's pixels back.
  bool savePng(const RenderFrame& frame, const std::filesystem::path& path) override;

 private:
  void fitCanvas(int width, int height);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlPainter> painter_;
  float dpi_ = 0.0f;
  int canvasWidth_ = 0;
  int canvasHeight_ = 0;
};

}  // namespace engine
