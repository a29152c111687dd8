/*
 * Paints a single frame through a short-lived software renderer that draws directly into an
 * image's pixels, then saves that image, so nothing has to be read back.
 */
#include "engine/render/sdl/software_capture.hpp"

#include <string>

#include <SDL.h>

#include "engine/core/log.hpp"
#include "engine/render/image.hpp"
#include "engine/render/render_frame.hpp"
#include "engine/render/sdl/sdl_painter.hpp"

namespace engine {

bool captureOffscreen(const RenderFrame& frame, const std::filesystem::path& path) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, frame.width, frame.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    logError("screenshot: cannot make a " + std::to_string(frame.width) + "x" +
             std::to_string(frame.height) + " surface: " + SDL_GetError());
    return false;
  }
  std::shared_ptr<Image> image = Image::adopt(surface);
  if (!image) return false;
  // The renderer draws into the image's own surface, so the image must outlive it.
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(image->surface());
  if (!renderer) {
    logError(std::string("screenshot: cannot make a software renderer: ") + SDL_GetError());
    return false;
  }
  {
    SdlPainter painter(renderer);  // its textures belong to this renderer: freed before it
    painter.paint(frame);
    // SDL may queue draw calls; flushing makes sure they have reached the surface before it is
    // saved.
    SDL_RenderFlush(renderer);
  }
  SDL_DestroyRenderer(renderer);
  return image->savePng(path);
}

}  // namespace engine
