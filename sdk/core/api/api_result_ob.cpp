#include "sdk/core/api/api_result_ob.hpp"

#include "sdk/ads/ads_text.hpp"

namespace Myapi {

std::optional<ApiResultOb> ApiResultOb::fromJson(const MyJson::JsonValue& value) {
  if (!value.isMap()) return std::nullopt;
  ApiResultOb out;
  if (const auto* message = value.find("message"); message && message->isString()) {
    out.message = std::string(message->asString());
  }
  if (const auto* status = value.find("status"); status && status->isNumber()) {
    out.status = rodove::sdk::jsonNumberToInt(status->asDouble());
  }
  return out;
}

}  // namespace Myapi
