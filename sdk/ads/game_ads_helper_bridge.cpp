#include "sdk/ads/game_ads_helper_bridge.hpp"

#include <charconv>
#include <cstdint>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/statics.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/ads/ads_helper_keys.hpp"
#include "sdk/ads/ads_process_cb.hpp"
#include "sdk/ads/ads_text.hpp"
#include "sdk/core/du_viviriv.hpp"
#include "sdk/core/platform/game_helper.hpp"
#include "sdk/core/platform/game_helper_android.hpp"
#include "sdk/core/prefs/prefs_key.hpp"
#include "sdk/core/sdk_manager.hpp"

using rodove::sdk::AD_State;
using rodove::sdk::AdsHelper;
using rodove::sdk::PrefsKey;

namespace {

// 1 once the consent dialog has been shown; the platform facade asks for it only before.
const PrefsKey<int> kShowCmp{"mem_show_CMP", 0};
// 1 tracking allowed, -1 not; 0 no answer yet.
const PrefsKey<int> kAllowTrackAds{"user_allow_track_ads", 0};

// The interstitial and the facade's own app-open ad, in the order OpenAdShowtype gives.
constexpr int kOpenAdFirstTypeA = 0;
constexpr int kOpenAdFirstTypeB = 2;
// With this type the library's own app-open ad is the last resort.
constexpr int kOpenAdLibraryFallback = 3;
// The only type under which a repeated request is served.
constexpr int kOpenAdRepeatType = 2;

GameAdsHelperBridge*& instance() {
  static GameAdsHelperBridge* current = nullptr;
  static const bool registered = engine::Statics::onReset([] {
    current = nullptr;
    GameAdsHelperBridge::isFirst = true;
  });
  (void)registered;
  return current;
}

// A 64-bit decimal, 0 when the text is not one.
std::int64_t int64Or0(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

bool GameAdsHelperBridge::isFirst = true;

GameAdsHelperBridge* GameAdsHelperBridge::Instance() {
  return instance();
}

GameAdsHelperBridge& GameAdsHelperBridge::CreateInScene(engine::Scene& scene) {
  // Repeated calls give back the registered bridge instead of creating a second object with the
  // same name.
  if (GameAdsHelperBridge* existing = instance()) return *existing;
  engine::GameObject& object = scene.create(kObjectName);
  scene.keepAcrossLoads(object);
  return object.add<GameAdsHelperBridge>();
}

ConsentEvent& GameAdsHelperBridge::CBRequestGDPR() {
  static ConsentEvent event;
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
  using Message = void (GameAdsHelperBridge::*)(const std::string&);
  const std::pair<const char*, Message> messages[] = {
      {"showOpenAd", &GameAdsHelperBridge::showOpenAd},
      {"showOpenAdsRe", &GameAdsHelperBridge::showOpenAdsRe},
      {"onShowOpenNative", &GameAdsHelperBridge::onShowOpenNative},
      {"onOpenAdPaidEvent", &GameAdsHelperBridge::onOpenAdPaidEvent},
      {"requestIDFACallBack", &GameAdsHelperBridge::requestIDFACallBack},
      {"gameIsResignActive", &GameAdsHelperBridge::gameIsResignActive},
      {"gameIsBecomeActive", &GameAdsHelperBridge::gameIsBecomeActive},
      {"AndroidCBOnShowCMP", &GameAdsHelperBridge::AndroidCBOnShowCMP},
      {"iOSCBOnShowCMP", &GameAdsHelperBridge::iOSCBOnShowCMP},
      {"AndroidCBCMP", &GameAdsHelperBridge::AndroidCBCMP},
      {"iOSCBCMP", &GameAdsHelperBridge::iOSCBCMP},
  };
  for (const auto& [name, message] : messages) {
    gameObject().setMessageHandler(
        name, [this, message](const std::string& text) { (this->*message)(text); });
  }
}

void GameAdsHelperBridge::onDestroy() {
  // Destroying a duplicate must not unregister the bridge in use.
  if (instance() == this) instance() = nullptr;
}

void GameAdsHelperBridge::queue(std::function<void(GameAdsHelperBridge&)> handle) {
  AdsProcessCB::Enqueue([handle = std::move(handle)] {
    if (GameAdsHelperBridge* bridge = instance()) handle(*bridge);
  });
}

void GameAdsHelperBridge::showOpenAd(const std::string& text) {
  queue([text](GameAdsHelperBridge& b) { b._showOpenAds(text); });
}

void GameAdsHelperBridge::showOpenAdsRe(const std::string& text) {
  queue([text](GameAdsHelperBridge& b) { b._showOpenAdsRe(text); });
}

void GameAdsHelperBridge::onShowOpenNative(const std::string& text) {
  queue([text](GameAdsHelperBridge& b) { b._onShowOpenNative(text); });
}

void GameAdsHelperBridge::onOpenAdPaidEvent(const std::string& text) {
  queue([text](GameAdsHelperBridge& b) { b._onOpenAdPaidEvent(text); });
}

void GameAdsHelperBridge::requestIDFACallBack(const std::string& text) {
  queue([text](GameAdsHelperBridge& b) { b._requestIDFACallBack(text); });
}

void GameAdsHelperBridge::gameIsResignActive(const std::string& /*text*/) {
  queue([](GameAdsHelperBridge& b) { b._gameIsResignActive(); });
}

void GameAdsHelperBridge::gameIsBecomeActive(const std::string& /*text*/) {
  queue([](GameAdsHelperBridge& b) { b._gameIsBecomeActive(); });
}

void GameAdsHelperBridge::AndroidCBOnShowCMP(const std::string& text) {
  queue([text](GameAdsHelperBridge& b) { b._onShowCmp("AndroidCBOnShowCMP", text); });
}

void GameAdsHelperBridge::iOSCBOnShowCMP(const std::string& text) {
  queue([text](GameAdsHelperBridge& b) { b._onShowCmp("iOSCBOnShowCMP", text); });
}

void GameAdsHelperBridge::AndroidCBCMP(const std::string& text) {
  queue([text](GameAdsHelperBridge& b) { b._onCmpResult("AndroidCBCMP", text); });
}

void GameAdsHelperBridge::iOSCBCMP(const std::string& text) {
  queue([text](GameAdsHelperBridge& b) { b._onCmpResult("iOSCBCMP", text); });
}

void GameAdsHelperBridge::_showOpenAds(const std::string& text) {
  engine::logDebug("mysdk: call _showOpenAds=" + text);
  AdsHelper* ads = AdsHelper::Instance();
  const bool showing = ads && ads->isAdsShowing;
  bool allowed = true;
  if (rodove::sdk::GameHelper* platform = rodove::sdk::GameHelper::Instance()) {
    allowed = platform->isAlowShowOpen;
    // One refusal consumes the block.
    platform->isAlowShowOpen = true;
  }
  engine::logDebug(fmt::format("mysdk: _showOpenAds isAdsShowing={}", showing));
  if (!ads || !allowed || showing || ads->isShowOpenAds(false) < 1) return;

  const int type = ads->currConfig.OpenAdShowtype;
  auto full = [ads] {
    return ads->showFull(isFirst, kOpenAdLevel, false, false, "OpenAds", true, false,
                         &GameAdsHelperBridge::onOpenAdFullState, true);
  };
  bool shown = false;
  if (type == kOpenAdFirstTypeA || type == kOpenAdFirstTypeB) {
    shown = ads->showOpenAds() || full();
  } else {
    shown = full() || ads->showOpenAds();
  }
  isFirst = false;
  if (shown) {
    rodove::sdk::SDKManager::freezeForAd(true);
  } else if (type == kOpenAdLibraryFallback) {
    rodove::plugin::Android::GameHelperAndroid::showAppOpenAd(false);
  }
}

void GameAdsHelperBridge::onOpenAdFullState(AD_State state) {
  if (state == AD_State::AD_CLOSE || state == AD_State::AD_SHOW_FAIL) {
    rodove::sdk::SDKManager::freezeForAd(false);
  }
}

void GameAdsHelperBridge::_showOpenAdsRe(const std::string& text) {
  engine::logDebug("mysdk: call _showOpenAdsRe=" + text);
  const AdsHelper* ads = AdsHelper::Instance();
  if (ads && ads->currConfig.OpenAdShowtype == kOpenAdRepeatType) _showOpenAds(text);
}

void GameAdsHelperBridge::_onShowOpenNative(const std::string& text) {
  engine::logDebug("mysdk: call _onShowOpenNative=" + text);
  if (text == "onAdClose") {
    rodove::sdk::DUViviriv::logEvent("show_ads_open_" + text);
  } else if (text == "onFirstAdOpen") {
    if (rodove::sdk::SDKManager* manager = rodove::sdk::SDKManager::Instance()) {
      manager->onFirstAdShow();
    }
  }
}

void GameAdsHelperBridge::_onOpenAdPaidEvent(const std::string& text) {
  const auto parts = rodove::sdk::splitText(text, ';');
  if (parts.size() != 3) return;
  const int precision = rodove::sdk::parseInt32(parts[0]).value_or(0);
  const std::int64_t micros = int64Or0(parts[2]);
  const AdsHelper* ads = AdsHelper::Instance();
  const std::string adUnit = ads ? ads->openAdId() : ads_helper_keys::kOpenAdId.get();
  rodove::sdk::DUViviriv::logEventAdsPaidAdmob(kPaidTypeOpenAd, adUnit, precision,
                                               std::string(parts[1]), micros);
}

void GameAdsHelperBridge::_requestIDFACallBack(const std::string& text) {
  engine::logDebug("mysdk: GameAdsHelperBridge requestIDFACallBack=" + text);
  kAllowTrackAds.set(text.find('3') != std::string::npos ? 1 : -1);
  if (AdsHelper* ads = AdsHelper::Instance()) ads->initAds();
}

void GameAdsHelperBridge::_gameIsResignActive() {
  engine::logDebug("GameAdsHelperBridge gameIsResignActive");
  AdsHelper* ads = AdsHelper::Instance();
  if (!ads) return;
  if (ads->statuschekAdsFullErr == AdsHelper::kWatchShowing) {
    ads->statuschekAdsFullErr = AdsHelper::kWatchInBackground;
  }
  if (ads->statuschekAdsGiftErr == AdsHelper::kWatchShowing) {
    ads->statuschekAdsGiftErr = AdsHelper::kWatchInBackground;
  }
}

void GameAdsHelperBridge::_gameIsBecomeActive() {
  engine::logDebug("GameAdsHelperBridge gameIsBecomeActive");
  const AdsHelper* ads = AdsHelper::Instance();
  if (!ads) return;
  // One check per show that went to the background; the second finds nothing left to do.
  if (ads->statuschekAdsFullErr == AdsHelper::kWatchInBackground) startRoutine(checkCloseLater());
  if (ads->statuschekAdsGiftErr == AdsHelper::kWatchInBackground) startRoutine(checkCloseLater());
}

engine::Routine GameAdsHelperBridge::checkCloseLater() {
  using rodove::sdk::GameHelper;
  // With the clock at 50000, due is 50000 + 2.0 * 1000 = 52000.
  const std::int64_t due =
      GameHelper::CurrentTimeMilisReal() + static_cast<std::int64_t>(kCloseCheckSeconds * 1000);
  co_await engine::waitUntil([due] { return GameHelper::CurrentTimeMilisReal() >= due; });
  waitCheckAdsCloseErr();
}

void GameAdsHelperBridge::waitCheckAdsCloseErr() {
  engine::logDebug("GameAdsHelperBridge waitCheckAdsCloseErr");
  if (AdsHelper* ads = AdsHelper::Instance()) ads->waitStatusAdsCloseErr();
}

void GameAdsHelperBridge::onshowCmp() {
  kShowCmp.set(1);
}

void GameAdsHelperBridge::_onShowCmp(const char* message, const std::string& text) {
  engine::logDebug(fmt::format("mysdk: GameAdsHelperBridge {}", message));
  onshowCmp();
  CBRequestGDPR().raise(0, text);
}

void GameAdsHelperBridge::_onCmpResult(const char* message, const std::string& text) {
  // The platform's default encoding is UTF-8 here, so re-encoding the result keeps it as it
  // is.
  engine::logDebug(
      fmt::format("mysdk: GameAdsHelperBridge {}=({} characters)", message, text.size()));
  CBRequestGDPR().raise(1, text);
}
