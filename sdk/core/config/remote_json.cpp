#include "sdk/core/config/remote_json.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "platform/firebase/remote_config.hpp"
#include "sdk/ads/ads_text.hpp"
#include "sdk/core/json/json_decoder.hpp"

namespace rodove::sdk {
namespace {

[[noreturn]] void fail(std::string_view key, std::string_view what) {
  throw std::runtime_error("remote key \"" + std::string(key) + "\": " + std::string(what));
}

}  // namespace

int RemoteJson::toInt(const MyJson::JsonValue& value, std::string_view key) {
  using Kind = MyJson::JsonValue::Kind;
  switch (value.kind()) {
    case Kind::Null:
      return 0;
    case Kind::Bool:
      return value.asBool() ? 1 : 0;
    case Kind::Number: {
      // Rounded as the platform's number conversion does: to nearest, halves to even.
      const double rounded = std::nearbyint(value.asDouble());
      // Checked before the cast, because converting an out-of-range double to int is undefined.
      // 2147483647.4 has already been rounded to 2147483647 and passes; 2147483648 and NaN throw.
      if (!std::isfinite(rounded) || rounded < -2147483648.0 || rounded > 2147483647.0) {
        fail(key, "the number is outside the 32-bit range");
      }
      return static_cast<int>(rounded);
    }
    case Kind::String:
      // A text that does not parse throws here and never falls through to the object and list
      // cases.
      if (auto parsed = parseInt32(value.asString())) return *parsed;
      fail(key, "the text '" + std::string(value.asString()) + "' is not a whole number");
    case Kind::Map:
    case Kind::List:
      break;
  }
  fail(key, "an object or list where a number belongs");
}

std::string RemoteJson::toText(const MyJson::JsonValue& value, std::string_view key) {
  if (value.isString()) return std::string(value.asString());
  if (value.isNull()) return {};
  fail(key, "a text was expected");
}

const MyJson::JsonMap& RemoteJson::toObject(const MyJson::JsonValue& value, std::string_view key) {
  if (!value.isMap()) fail(key, "an object was expected");
  return value.asMap();
}

std::optional<std::string> RemoteJson::text(const std::string& remoteKey) {
  std::string value = platform::firebase::RemoteConfig::getString(remoteKey);
  if (value.empty()) return std::nullopt;
  return value;
}

std::optional<int> RemoteJson::number(const std::string& remoteKey) {
  const std::optional<std::string> value = text(remoteKey);
  if (!value) return std::nullopt;
  std::int64_t number = 0;
  const char* end = value->data() + value->size();
  const auto [stop, ec] = std::from_chars(value->data(), end, number);
  if (ec == std::errc::result_out_of_range) fail(remoteKey, "the number is outside 64 bits");
  if (ec != std::errc() || stop != end) fail(remoteKey, "'" + *value + "' is not a whole number");
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
    fail(remoteKey, "the number is outside the 32-bit range");
  }
  return static_cast<int>(number);
}

std::optional<MyJson::JsonValue> RemoteJson::section(const std::string& remoteKey) {
  const std::string text = platform::firebase::RemoteConfig::getString(remoteKey);
  // Empty text counts as an absent key, so it never reaches the decoder.
  if (text.empty()) return std::nullopt;
  MyJson::JsonValue decoded = MyJson::JsonDecoder::DecodeText(text);
  if (!decoded.isMap()) fail(remoteKey, "the value is not a JSON object");
  return decoded;
}

bool RemoteJson::applies(std::string_view memberName, std::string_view country) {
  // For the country "vn" a member named "vn,th" applies, and so does "default".
  return memberName == "default" || memberName.find(country) != std::string_view::npos;
}

}  // namespace rodove::sdk
