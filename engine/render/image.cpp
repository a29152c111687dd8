#include "engine/render/image.hpp"

#include <cstring>
#include <optional>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/assets/resources.hpp"
#include "engine/core/log.hpp"
#include "engine/storage/replace_file.hpp"

namespace engine {
namespace {

// Pictures are for people to open: readable by all, as a program writing a file usually
// leaves it.
constexpr mode_t kNewImageMode = 0644;

}  // namespace

std::shared_ptr<Image> Image::loadFile(const std::filesystem::path& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    logError("image: cannot load " + path.string() + ": " + IMG_GetError());
    return nullptr;
  }
  return adopt(loaded);
}

std::shared_ptr<Image> Image::loadResource(std::string_view path) {
  auto file = Resources::requireFile(path);
  if (!file) return nullptr;
  std::shared_ptr<Image> image = loadFile(*file);
  if (!image) logError("resource is not an image: " + std::string(path));
  return image;
}

std::shared_ptr<Image> Image::decode(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) {
    logError("image: cannot decode an empty buffer");
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 has SDL_image close the stream whether or not decoding works. The stream reads straight
  // from the caller's bytes, which must stay valid until this call returns.
  SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!loaded) {
    logError(std::string("image: cannot decode ") + std::to_string(bytes.size()) +
             " bytes: " + IMG_GetError());
    return nullptr;
  }
  return adopt(loaded);
}

std::shared_ptr<Image> Image::fromRgba(int width, int height, std::span<const std::uint8_t> rgba) {
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    logError("image: " + std::to_string(rgba.size()) + " bytes are not " + std::to_string(width) +
             " x " + std::to_string(height) + " RGBA pixels");
    return nullptr;
  }
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    logError(std::string("image: cannot make pixels: ") + SDL_GetError());
    return nullptr;
  }
  const auto* from = rgba.data();
  auto* to = static_cast<std::uint8_t*>(surface->pixels);
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    std::memcpy(to + static_cast<std::size_t>(y) * surface->pitch, from + y * rowBytes, rowBytes);
  }
  return adopt(surface);
}

std::shared_ptr<Image> Image::adopt(SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Surface* rgba = surface;
  // A surface already in RGBA32 is kept as it is. Otherwise the source is freed before the result
  // is checked, so it does not leak when the conversion fails.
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
  // Rows lie pitch bytes apart, which can be more than width * 4 when SDL pads them.
  const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
  const std::uint8_t* p = row + x * 4;  // RGBA32 is byte order R, G, B, A on every host
  return Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

namespace {

// An SDL stream that appends what is written to a string, so that an encoder's output can be
// checked and written as a whole.
SDL_RWops* appendingStream(std::string& out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &out;
  rw->size = [](SDL_RWops* self) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
  };
  // Only reports the position: encoders write front to back.
  rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
    const auto end =
        static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    // The position of an append-only stream is its end, so a seek from the current position counts
    // from there too. With 100 bytes written, moving by 0 answers 100, while an absolute seek to 8
    // answers -1.
    const Sint64 wanted = whence == RW_SEEK_SET ? offset : end + offset;
    return wanted == end ? end : -1;
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    // SDL expects the number of objects written, not of bytes.
    return count;
  };
  rw->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  return rw;
}

}  // namespace

std::optional<std::string> Image::encodePng() const {
  std::string bytes;
  SDL_RWops* stream = appendingStream(bytes);
  if (!stream || IMG_SavePNG_RW(surface_, stream, 1) != 0) {
    logError(std::string("image: cannot encode a PNG: ") + IMG_GetError());
    return std::nullopt;
  }
  return bytes;
}

bool Image::savePng(const std::filesystem::path& path) const {
  const std::optional<std::string> png = encodePng();
  return png && replaceFile(path, *png, kNewImageMode);
}

}  // namespace engine
