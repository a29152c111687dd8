#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/firebase/firebase_analytics.hpp"
#include "sdk/core/analytics/event_value.hpp"

namespace rodove::sdk {

// An analytics event waiting for the configuration service to be ready.
struct QueueLogFir {
  std::string nameevent;
  // The caller's parameters; sent as texts.
  EventParams memdic;
  // Set for the ad-revenue events, whose parameters go out as built (numbers stay numbers).
  std::optional<std::vector<platform::firebase::AnalyticsParameter>> builtParams;
};

}  // namespace rodove::sdk
