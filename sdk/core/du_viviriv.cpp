#include "sdk/core/du_viviriv.hpp"

#include "engine/analytics/custom_events.hpp"
#include "engine/core/log.hpp"
#include "platform/firebase/firebase_analytics.hpp"
#include "sdk/core/analytics/analytics_keys.hpp"
#include "sdk/core/registered_instance.hpp"

namespace rodove::sdk {
namespace {

using Slot = RegisteredInstance<DUViviriv>;

}  // namespace

DUViviriv* DUViviriv::Instance() {
  return Slot::get();
}

void DUViviriv::awake() {
  if (!Slot::claim(this)) return;
  isLogAdmobRevenueAppsFlyer = AnalyticsKeys::kLogAdmobRevenueToAttribution.get();
  isLogAdmobRevenueAppsFlyerinMe = AnalyticsKeys::kLogGoogleRevenueOfIronToAttribution.get();
  AdmobRevenewDivide = AnalyticsKeys::loadAdmobDivide();
  engine::CustomEvents::send("Login", {{"Login", "1"}});
  // The waiting events are kept: those logged before this object existed are sent with the
  // rest once the service is ready.
}

void DUViviriv::onDestroy() {
  Slot::release(this);
}

void DUViviriv::InitializeFirebase() {
  engine::logInfo("mysdk: duvIviriv InitializeFirebase");
  statusInitFir = 1;
  platform::firebase::FirebaseAnalytics::logEvent(
      platform::firebase::FirebaseAnalytics::kEventLogin);
  flushWaitLog();
}

}  // namespace rodove::sdk
