#pragma once

#include <optional>
#include <string>

#include "sdk/core/json/json_value.hpp"

namespace Myapi {

// The generic reply of the maker's API server.
struct ApiResultOb {
  std::string message{};
  int status = 0;

  // Missing or wrong-kind members keep their defaults; nothing when the value is no object.
  static std::optional<ApiResultOb> fromJson(const MyJson::JsonValue& value);
};

}  // namespace Myapi
