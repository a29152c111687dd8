#include "sdk/core/analytics/adjust_helper.hpp"

namespace rodove::sdk {

void AdjustHelper::LogEvent(AdjustEventName, const std::map<std::string, std::string>&) {}

}  // namespace rodove::sdk
