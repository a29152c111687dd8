#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/core/json/json_value.hpp"

namespace rodove::sdk {

// How the remote-configuration parse reads its JSON values. Every conversion throws
// std::runtime_error (naming the key) on a value it cannot take, so the guarded parse driver
// logs it and skips the rest, as the configuration's rules ask.
class RemoteJson {
 public:
  // A 32-bit integer from a number (rounded half to even; out of range throws), a text
  // holding a decimal integer (blanks around it allowed), a flag (1 or 0) or null (0).
  static int toInt(const MyJson::JsonValue& value, std::string_view key);
  // A JSON string as it is; null gives "". Any other kind throws.
  static std::string toText(const MyJson::JsonValue& value, std::string_view key);
  // The value as an object; anything else throws.
  static const MyJson::JsonMap& toObject(const MyJson::JsonValue& value, std::string_view key);

  // The remote value of `remoteKey` as a text; nothing when it is absent or empty.
  static std::optional<std::string> text(const std::string& remoteKey);
  // The remote value of `remoteKey` as a whole number: read as a 64-bit integer and kept
  // only when it fits the 32 bits it is stored in; nothing when it is absent or empty. Any
  // other text throws.
  static std::optional<int> number(const std::string& remoteKey);

  // The remote value of `remoteKey` decoded as a JSON object; nothing when the value is
  // absent or empty. A value that does not decode to an object throws.
  static std::optional<MyJson::JsonValue> section(const std::string& remoteKey);

  // A per-country member applies when its name is "default" or contains the country code
  // (a plain substring test, so "" matches every name).
  static bool applies(std::string_view memberName, std::string_view country);
};

}  // namespace rodove::sdk
