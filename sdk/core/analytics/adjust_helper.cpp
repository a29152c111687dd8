#include "sdk/core/analytics/adjust_helper.hpp"

#include "sdk/core/registered_instance.hpp"

namespace rodove::sdk {
namespace {

using Slot = RegisteredInstance<AdjustHelper>;

}  // namespace

AdjustHelper::AdjustHelper() : launchDeferredDeeplink(true) {}

AdjustHelper* AdjustHelper::Instance() {
  return Slot::get();
}

void AdjustHelper::awake() {
  if (!Slot::claim(this)) return;
  isInit = false;
}

void AdjustHelper::onDestroy() {
  Slot::release(this);
}

void AdjustHelper::LogEvent(AdjustEventName, const std::map<std::string, std::string>&) {
  // Only whether the record exists is asked; no service receives the event.
  (void)Instance();
}

}  // namespace rodove::sdk
