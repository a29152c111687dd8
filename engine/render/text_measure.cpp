#include "engine/render/text_measure.hpp"

#include <algorithm>
#include <string>

#include <SDL_ttf.h>

#include "engine/render/sdl/font_cache.hpp"

namespace engine {
namespace {

// Measured at one size and scaled: glyph advances scale linearly, and one size keeps the
// cache small however many sizes callers ask about.
constexpr int kMeasurePoints = 64;
// Used only when the font cannot be opened: DejaVu Sans' average advance and line height.
constexpr float kEstimatedAdvance = 0.6f;
constexpr float kEstimatedLineHeight = 1.17f;

std::size_t utf8Length(std::string_view s) {
  return static_cast<std::size_t>(
      std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

glm::vec2 measureText(std::string_view text, float height) {
  if (text.empty() || height <= 0.0f) return {0.0f, 0.0f};
  TTF_Font* font = FontCache::shared().font(kMeasurePoints);
  const float scale = height / static_cast<float>(kMeasurePoints);
  float widest = 0.0f;
  int lines = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string line(text.substr(start, end - start));
    ++lines;
    float width = 0.0f;
    if (font) {
      int w = 0;
      int h = 0;
      if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) {
        width = static_cast<float>(w) * scale;
      }
    } else {
      width = static_cast<float>(utf8Length(line)) * kEstimatedAdvance * height;
    }
    widest = std::max(widest, width);
    start = end + 1;
  }
  if (!font) return {widest, static_cast<float>(lines) * kEstimatedLineHeight * height};
  const float lineHeight = static_cast<float>(TTF_FontHeight(font)) * scale;
  const float lineSkip = static_cast<float>(TTF_FontLineSkip(font)) * scale;
  return {widest, lineHeight + static_cast<float>(lines - 1) * lineSkip};
}

}  // namespace engine
