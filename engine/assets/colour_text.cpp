/*
 * Reads "#RRGGBB" by folding its six digits into one number for Color::hex, and writes a colour
 * back by rounding each channel to a byte.
 */
#include "engine/assets/colour_text.hpp"

#include <cmath>
#include <cstdint>

#include <fmt/format.h>

namespace engine {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

namespace {

// Clamping first keeps the result within 0 to 255, so it fits two hex digits: 0.5 gives 127.5,
// rounded to 128.
int channel(float value) {
  return static_cast<int>(std::lround(std::fmin(std::fmax(value, 0.0f), 1.0f) * 255.0f));
}

}  // namespace

std::optional<Color> parseColour(std::string_view text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  std::uint32_t rgb = 0;
  for (char c : text.substr(1)) {
    const int digit = hexDigit(c);
    if (digit < 0) return std::nullopt;
    // Each digit moves the earlier ones up four bits: "1a" becomes 1, then 1 * 16 + 10 = 26.
    rgb = rgb * 16 + static_cast<std::uint32_t>(digit);
  }
  return Color::hex(rgb);
}

std::string colourText(const Color& colour) {
  return fmt::format("#{:02x}{:02x}{:02x}", channel(colour.r), channel(colour.g),
                     channel(colour.b));
}

}  // namespace engine
