#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/color.hpp"

namespace engine {

// Colours as content writes them: "#RRGGBB" (hex digits in either case), opaque. Nothing for
// any other text.
std::optional<Color> parseColour(std::string_view text);

// The value of one hex digit (either case); -1 for any other character.
int hexDigit(char c);
// The "#rrggbb" text of a colour's channels (alpha left out), for log lines.
std::string colourText(const Color& colour);

}  // namespace engine
