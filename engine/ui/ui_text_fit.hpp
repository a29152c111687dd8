#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How a text that must stay inside a box is set: broken at spaces into lines no wider than
// the box and, when the lines are still too wide or too tall, set smaller, down to a floor.
// Popups show texts of any length (a configured message, a long title), so their labels
// keep to their panels however the words fall.
struct UiTextFit {
  // The letters never get smaller than this part of the wanted size; below it a text is
  // unreadable, so it is left to overflow instead.
  static constexpr float kSmallestScale = 0.4f;

  std::vector<std::string> lines;
  // The letter height the lines are set at, in the box's units.
  float fontSize = 0.0f;
  // Of one line, and from one line's centre to the next one's.
  float lineHeight = 0.0f;
  float lineStep = 0.0f;

  // The lines of `text` at `fontSize` or smaller in a box of `width` x `height` (the units of
  // `fontSize`). Lines end at '\n' as well; runs of spaces where a line breaks are dropped.
  static UiTextFit inBox(std::string_view text, float fontSize, float width, float height);

  float blockHeight() const;
};

}  // namespace engine
