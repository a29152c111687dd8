#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/color.hpp"

struct SDL_Surface;

namespace engine {

// Decoded pixels (RGBA, 8 bits a channel) kept in memory; backends make their own textures
// from it when it is drawn. Shared by pointer: a frame being drawn keeps its images alive.
// Images are immutable once made, so any thread may read one.
class Image {
 public:
  // A PNG (or another format SDL2_image reads). Null, with a log line, when the file cannot be
  // read or decoded.
  static std::shared_ptr<Image> loadFile(const std::filesystem::path& path);
  // The image file of a resource path ("Flags/red", Resources): null, logged, when the path
  // names no file or the file is not a readable image.
  static std::shared_ptr<Image> loadResource(std::string_view path);
  static std::shared_ptr<Image> decode(std::span<const std::uint8_t> bytes);
  // Pixels made in code: `rgba` holds width x height pixels of 4 bytes (R, G, B, A), rows
  // from the top. Null, with a log line, when the sizes do not match.
  static std::shared_ptr<Image> fromRgba(int width, int height, std::span<const std::uint8_t> rgba);
  // Takes ownership of a surface and converts it to RGBA (engine-internal).
  static std::shared_ptr<Image> adopt(SDL_Surface* surface);

  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;
  ~Image();

  int width() const;
  int height() const;
  // Row y counts from the top of the image. Out-of-range reads give Color::clear().
  Color pixel(int x, int y) const;

  // The pixels as PNG bytes; nothing, with a log line, when encoding fails.
  std::optional<std::string> encodePng() const;
  // Written by replacement (engine/storage/replace_file.hpp): a failed write, a full disk
  // or a target that is not a regular file gives false with a log line and leaves what was
  // there untouched.
  bool savePng(const std::filesystem::path& path) const;

  // Engine-internal: the pixels as an SDL surface (RGBA32).
  SDL_Surface* surface() const { return surface_; }

 private:
  explicit Image(SDL_Surface* surface) : surface_(surface) {}
  SDL_Surface* surface_;
};

}  // namespace engine
