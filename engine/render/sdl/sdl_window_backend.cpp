#include "engine/render/sdl/sdl_window_backend.hpp"

#include <stdexcept>
#include <string>

#include <SDL.h>

#include "engine/core/log.hpp"
#include "engine/render/image.hpp"
#include "engine/render/render_frame.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sdl/sdl_painter.hpp"

namespace engine {
namespace {

// The window opens at two thirds of the reference size so it fits a laptop screen; the
// canvas keeps the reference resolution and is scaled into it.
constexpr int kInitialWidth = Screen::kReferenceWidth * 2 / 3;
constexpr int kInitialHeight = Screen::kReferenceHeight * 2 / 3;

// SDL's hints are process-wide: once the window is gone, offscreen screenshots must sample
// images as if it had never been opened.
void resetHints() {
  SDL_ResetHint(SDL_HINT_RENDER_VSYNC);
  SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY);
}

// Without a usable display SDL falls back on drivers whose windows nobody sees; a window run
// on one of them would look like a success. Only asked for by name (SDL_VIDEODRIVER) are
// they taken.
bool isInvisibleDriver(const char* driver) {
  if (!driver) return true;
  const std::string name = driver;
  if (name != "offscreen" && name != "dummy") return false;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return !asked || name != asked;
}

}  // namespace

SdlWindowBackend::SdlWindowBackend(const std::string& title) {
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    resetHints();
    throw std::runtime_error(std::string("cannot open a window (is there a display? use "
                                         "--headless without one): ") +
                             SDL_GetError());
  }
  if (const char* driver = SDL_GetCurrentVideoDriver(); isInvisibleDriver(driver)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    resetHints();
    throw std::runtime_error(std::string("cannot open a window (is there a display? use "
                                         "--headless without one): no usable display, only "
                                         "SDL's ") +
                             (driver ? driver : "no") + " video driver");
  }
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             kInitialWidth, kInitialHeight, SDL_WINDOW_RESIZABLE);
  if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) {
    const std::string why = SDL_GetError();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    resetHints();
    throw std::runtime_error("cannot open a window: " + why);
  }
  float ddpi = 0.0f;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0) dpi_ = ddpi;
  painter_ = std::make_unique<SdlPainter>(renderer_);
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    logInfo(std::string("render: window open, renderer ") + info.name);
  }
}

SdlWindowBackend::~SdlWindowBackend() {
  painter_.reset();  // its textures belong to the renderer
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  resetHints();
}

void SdlWindowBackend::fitCanvas(int width, int height) {
  if (width == canvasWidth_ && height == canvasHeight_) return;
  SDL_RenderSetLogicalSize(renderer_, width, height);
  canvasWidth_ = width;
  canvasHeight_ = height;
}

void SdlWindowBackend::present(const RenderFrame& frame) {
  fitCanvas(frame.width, frame.height);
  painter_->paint(frame);
  SDL_RenderPresent(renderer_);
}

bool SdlWindowBackend::savePng(const RenderFrame& frame, const std::filesystem::path& path) {
  // Read from a texture, not the window: the back buffer's content after a present is
  // undefined, and the picture should have the canvas' size whatever the window's.
  SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                          SDL_TEXTUREACCESS_TARGET, frame.width, frame.height);
  if (!target) {
    logError(std::string("screenshot: cannot make a render target: ") + SDL_GetError());
    return false;
  }
  std::shared_ptr<Image> image = Image::adopt(
      SDL_CreateRGBSurfaceWithFormat(0, frame.width, frame.height, 32, SDL_PIXELFORMAT_RGBA32));
  bool ok = image && SDL_SetRenderTarget(renderer_, target) == 0;
  if (ok) {
    painter_->paint(frame);
    ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image->surface()->pixels,
                              image->surface()->pitch) == 0;
    SDL_SetRenderTarget(renderer_, nullptr);
  }
  SDL_DestroyTexture(target);
  if (!ok) {
    logError(std::string("screenshot: cannot read the frame back: ") + SDL_GetError());
    return false;
  }
  return image->savePng(path);
}

}  // namespace engine
