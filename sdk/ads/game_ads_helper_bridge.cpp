#include "sdk/ads/game_ads_helper_bridge.hpp"

#include "engine/core/log.hpp"
#include "engine/core/statics.hpp"

engine::Event<int, std::string>& GameAdsHelperBridge::CBRequestGDPR() {
  static engine::Event<int, std::string> event;
  static const bool registered = engine::Statics::onReset([] { event.clear(); });
  (void)registered;
  return event;
}

void GameAdsHelperBridge::onNotShowCMP() {
  engine::logDebug("mysdk: GameAdsHelperBridge onNotShowCMP");
  CBRequestGDPR().raise(0, "0");
}
