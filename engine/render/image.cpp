#include "engine/render/image.hpp"

#include <string>
#include <system_error>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/log.hpp"

namespace engine {

std::shared_ptr<Image> Image::loadFile(const std::filesystem::path& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    logError("image: cannot load " + path.string() + ": " + IMG_GetError());
    return nullptr;
  }
  return adopt(loaded);
}

std::shared_ptr<Image> Image::decode(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) {
    logError("image: cannot decode an empty buffer");
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!loaded) {
    logError(std::string("image: cannot decode ") + std::to_string(bytes.size()) +
             " bytes: " + IMG_GetError());
    return nullptr;
  }
  return adopt(loaded);
}

std::shared_ptr<Image> Image::adopt(SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Surface* rgba = surface;
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) {
      logError(std::string("image: cannot convert pixels: ") + SDL_GetError());
      return nullptr;
    }
  }
  return std::shared_ptr<Image>(new Image(rgba));
}

Image::~Image() {
  SDL_FreeSurface(surface_);
}

int Image::width() const {
  return surface_->w;
}
int Image::height() const {
  return surface_->h;
}

Color Image::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Color::clear();
  const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
  const std::uint8_t* p = row + x * 4;  // RGBA32 is byte order R, G, B, A on every host
  return Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

bool Image::savePng(const std::filesystem::path& path) const {
  std::filesystem::path temp = path;
  temp += ".part";
  if (IMG_SavePNG(surface_, temp.c_str()) != 0) {
    logError("image: cannot write " + path.string() + ": " + IMG_GetError());
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    return false;
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    logError("image: cannot write " + path.string() + ": " + ec.message());
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace engine
