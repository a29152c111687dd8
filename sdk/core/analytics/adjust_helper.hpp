#pragma once

#include <map>
#include <string>

#include "sdk/core/analytics/adjust_event_name.hpp"

namespace rodove::sdk {

// The attribution-analytics record. No attribution service stands behind it, so its events
// go nowhere; its object and registration join with the rest of the analytics layer.
class AdjustHelper {
 public:
  // Main thread. Sends nothing.
  static void LogEvent(AdjustEventName name, const std::map<std::string, std::string>& params);
};

}  // namespace rodove::sdk
