#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rodove::sdk {

// Small text helpers of the ads configuration's grammars.

// The parts between separators, empty ones included ("a,,b" gives "a", "", "b"; "" gives one
// empty part). The views point into `text`.
std::vector<std::string_view> splitText(std::string_view text, char separator);

// A decimal 32-bit integer with an optional sign, blanks around it allowed ("  -12 ");
// nothing for anything else, out-of-range values included.
std::optional<int> parseInt32(std::string_view text);

// The integers among the separated entries, in order; entries that are empty or not
// integers are skipped ("3,x,,8" gives 3, 8).
std::vector<int> parseIntList(std::string_view text, char separator);

// A JSON string literal of the text: quotes, backslashes and control characters escaped,
// everything else (UTF-8 included) as it is, so a plain value comes out byte for byte.
std::string jsonQuote(std::string_view text);

// A JSON number as a 32-bit int: truncated toward zero, clamped to the int range, NaN 0.
int jsonNumberToInt(double value);

}  // namespace rodove::sdk
