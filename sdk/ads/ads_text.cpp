/*
 * Splits text, reads integers strictly and converts values to and from JSON forms. parseIntList
 * combines splitText and parseInt32, dropping the entries that the latter refuses. Malformed input
 * doesn't throw: it gives an empty result, a skipped entry or a clamped number.
 */
#include "sdk/ads/ads_text.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace rodove::sdk {
namespace {

// A fixed set of characters, so the result doesn't depend on the locale as std::isspace does.
bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

std::vector<std::string_view> splitText(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t from = 0;
  while (true) {
    const std::size_t at = text.find(separator, from);
    // A trailing separator leaves `from` at the text's length, where substr is still valid and
    // gives the last, empty part.
    if (at == std::string_view::npos) {
      parts.push_back(text.substr(from));
      return parts;
    }
    parts.push_back(text.substr(from, at - from));
    from = at + 1;
  }
}

// "+5" loses its plus and gives 5. "+-5" keeps it and is refused; without that test it would read
// as -5.
std::optional<int> parseInt32(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  // from_chars takes a '-' but not a '+'.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The error catches overflow such as 2147483648; the end check catches leftovers as in "12a".
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::vector<int> parseIntList(std::string_view text, char separator) {
  std::vector<int> values;
  for (std::string_view entry : splitText(text, separator)) {
    if (entry.empty()) continue;
    if (const auto value = parseInt32(entry)) values.push_back(*value);
  }
  return values;
}

std::string jsonQuote(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  out += '"';
  return out;
}

int jsonNumberToInt(double value) {
  // NaN fails both comparisons below, and converting it or an out-of-range double to int is
  // undefined, so these cases go first.
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) {
    return std::numeric_limits<int>::max();
  }
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) {
    return std::numeric_limits<int>::min();
  }
  return static_cast<int>(value);
}

}  // namespace rodove::sdk
