#include "sdk/ads/game_ads_helper_bridge.hpp"

#include <cstdint>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/statics.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/core/platform/game_helper.hpp"

namespace {

GameAdsHelperBridge*& instance() {
  static GameAdsHelperBridge* current = nullptr;
  static const bool registered = engine::Statics::onReset([] { current = nullptr; });
  (void)registered;
  return current;
}

}  // namespace

GameAdsHelperBridge* GameAdsHelperBridge::Instance() {
  return instance();
}

GameAdsHelperBridge& GameAdsHelperBridge::CreateInScene(engine::Scene& scene) {
  if (GameAdsHelperBridge* existing = instance()) return *existing;
  engine::GameObject& object = scene.create(kObjectName);
  scene.keepAcrossLoads(object);
  return object.add<GameAdsHelperBridge>();
}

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

void GameAdsHelperBridge::awake() {
  if (instance()) return;
  instance() = this;
  gameObject().setName(kObjectName);
  // Only these names are reachable from native code.
  gameObject().setMessageHandler("gameIsResignActive",
                                 [this](const std::string& text) { gameIsResignActive(text); });
  gameObject().setMessageHandler("gameIsBecomeActive",
                                 [this](const std::string& text) { gameIsBecomeActive(text); });
}

void GameAdsHelperBridge::onDestroy() {
  if (instance() == this) instance() = nullptr;
}

void GameAdsHelperBridge::gameIsResignActive(const std::string& /*text*/) {
  engine::logDebug("GameAdsHelperBridge gameIsResignActive");
  rodove::sdk::AdsHelper* ads = rodove::sdk::AdsHelper::Instance();
  if (!ads) return;
  using rodove::sdk::AdsHelper;
  if (ads->statuschekAdsFullErr == AdsHelper::kWatchShowing) {
    ads->statuschekAdsFullErr = AdsHelper::kWatchInBackground;
  }
  if (ads->statuschekAdsGiftErr == AdsHelper::kWatchShowing) {
    ads->statuschekAdsGiftErr = AdsHelper::kWatchInBackground;
  }
}

void GameAdsHelperBridge::gameIsBecomeActive(const std::string& /*text*/) {
  engine::logDebug("GameAdsHelperBridge gameIsBecomeActive");
  rodove::sdk::AdsHelper* ads = rodove::sdk::AdsHelper::Instance();
  if (!ads) return;
  using rodove::sdk::AdsHelper;
  // One check per show that went to the background; the second finds nothing left to do.
  if (ads->statuschekAdsFullErr == AdsHelper::kWatchInBackground) startRoutine(checkCloseLater());
  if (ads->statuschekAdsGiftErr == AdsHelper::kWatchInBackground) startRoutine(checkCloseLater());
}

engine::Routine GameAdsHelperBridge::checkCloseLater() {
  using rodove::sdk::GameHelper;
  const std::int64_t due =
      GameHelper::CurrentTimeMilisReal() + static_cast<std::int64_t>(kCloseCheckSeconds * 1000);
  co_await engine::waitUntil([due] { return GameHelper::CurrentTimeMilisReal() >= due; });
  waitCheckAdsCloseErr();
}

void GameAdsHelperBridge::waitCheckAdsCloseErr() {
  engine::logDebug("GameAdsHelperBridge waitCheckAdsCloseErr");
  if (rodove::sdk::AdsHelper* ads = rodove::sdk::AdsHelper::Instance())
    ads->waitStatusAdsCloseErr();
}
