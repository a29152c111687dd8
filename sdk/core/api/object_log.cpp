#include "sdk/core/api/object_log.hpp"

#include <charconv>

#include <fmt/format.h>

#include "engine/core/log.hpp"

namespace Myapi {
namespace {

constexpr std::string_view kSeparator = ";s;";

template <class T>
bool parseNumber(std::string_view text, T& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string ObjectLog::toData() const {
  return fmt::format("{0};s;{1};s;{2};s;{3}", logId, tryCount, url, jsonData);
}

std::optional<ObjectLog> ObjectLog::fromData(std::string_view line) {
  std::string_view parts[3];
  std::string_view rest = line;
  for (std::string_view& part : parts) {
    const auto at = rest.find(kSeparator);
    if (at == std::string_view::npos) return std::nullopt;
    part = rest.substr(0, at);
    rest.remove_prefix(at + kSeparator.size());
  }
  ObjectLog entry;
  if (!parseNumber(parts[0], entry.logId) || !parseNumber(parts[1], entry.tryCount)) {
    engine::logError(fmt::format("mysdk: ex=a queued event's id or count is no number: {}",
                                 std::string(parts[0]) + ";s;" + std::string(parts[1])));
    return std::nullopt;
  }
  entry.url = std::string(parts[2]);
  entry.jsonData = std::string(rest);
  return entry;
}

std::string withoutRawLineBreaks(std::string_view json) {
  if (json.find_first_of("\r\n") == std::string_view::npos) return std::string(json);
  std::string out;
  out.reserve(json.size() + 8);
  bool inString = false;
  bool escaped = false;
  for (char c : json) {
    if (c == '\n' || c == '\r') {
      if (inString) out += c == '\n' ? "\\n" : "\\r";
      escaped = false;
      continue;
    }
    out += c;
    if (!inString) {
      inString = c == '"';
    } else if (escaped) {
      escaped = false;
    } else if (c == '\\') {
      escaped = true;
    } else if (c == '"') {
      inString = false;
    }
  }
  return out;
}

}  // namespace Myapi
