#include "engine/ui/ui_text_fit.hpp"

#include <algorithm>

#include "engine/render/text_measure.hpp"

namespace engine {
namespace {

// Each try is this much smaller than the last, so the size found is at most a step below the
// largest that fits.
constexpr float kShrinkStep = 0.92f;

float widthOf(std::string_view line, float size) {
  return measureText(line, size).x;
}

// Greedy breaking: as many words on a line as fit; a word wider than the box stands alone.
std::vector<std::string> breakLines(std::string_view text, float size, float width) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view paragraph = text.substr(start, end - start);
    std::string line;
    std::size_t at = 0;
    while (at < paragraph.size()) {
      const std::size_t wordStart = paragraph.find_first_not_of(' ', at);
      if (wordStart == std::string_view::npos) break;
      std::size_t wordEnd = paragraph.find(' ', wordStart);
      if (wordEnd == std::string_view::npos) wordEnd = paragraph.size();
      const std::string_view word = paragraph.substr(wordStart, wordEnd - wordStart);
      const std::string joined = line.empty() ? std::string(word) : line + ' ' + std::string(word);
      if (!line.empty() && widthOf(joined, size) > width) {
        lines.push_back(std::move(line));
        line = std::string(word);
      } else {
        line = joined;
      }
      at = wordEnd;
    }
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

}  // namespace

UiTextFit UiTextFit::inBox(std::string_view text, float fontSize, float width, float height) {
  UiTextFit fit;
  const float smallest = fontSize * kSmallestScale;
  for (float size = fontSize;; size *= kShrinkStep) {
    fit.fontSize = std::max(size, smallest);
    fit.lines = breakLines(text, fit.fontSize, width);
    fit.lineHeight = measureText("A", fit.fontSize).y;
    fit.lineStep = measureText("A\nA", fit.fontSize).y - fit.lineHeight;
    const bool fitsWidth = std::all_of(fit.lines.begin(), fit.lines.end(), [&](const auto& line) {
      return widthOf(line, fit.fontSize) <= width;
    });
    if ((fitsWidth && fit.blockHeight() <= height) || size <= smallest) return fit;
  }
}

float UiTextFit::blockHeight() const {
  if (lines.empty()) return 0.0f;
  return lineHeight + static_cast<float>(lines.size() - 1) * lineStep;
}

}  // namespace engine
