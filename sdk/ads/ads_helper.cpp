#include "sdk/ads/ads_helper.hpp"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/core/statics.hpp"
#include "sdk/ads/ads_helper_keys.hpp"
#include "sdk/ads/networks/ad_network_list.hpp"
#include "sdk/ads/networks/admob/ads_admob_my.hpp"
#include "sdk/ads/networks/mytarget/ads_my_target.hpp"
#include "sdk/core/api/api_manager.hpp"
#include "sdk/core/platform/game_helper.hpp"
#include "sdk/core/prefs/prefs_key.hpp"

namespace rodove::sdk {
namespace {

namespace keys = ads_helper_keys;

// Waits of the start-up, in real seconds.
constexpr double kInitSucDelaySeconds = 7.0;
constexpr double kIdfaAnswerWaitSeconds = 10.0;
constexpr double kLoadStartDelaySeconds = 1.1;
// The level the start-up preloads ask for.
constexpr int kStartPreloadLevel = 99;

AdsHelper*& instance() {
  static AdsHelper* registered = nullptr;
  // The static initialiser hands this action over once, at the first call of instance(). It
  // restores the statics and drops the event subscribers, so no stale facade pointer or listener
  // outlives a reset.
  static const bool reset = engine::Statics::onReset([] {
    registered = nullptr;
    AdsHelper::countTotalShowAds = 0;
    AdsHelper::CBShowFullGift().clear();
    AdsHelper::CBGetHighBanner().clear();
  });
  (void)reset;
  return registered;
}

std::int64_t now() {
  return GameHelper::CurrentTimeMilisReal();
}

}  // namespace

int AdsHelper::countTotalShowAds = 0;

AdsHelper::AdsHelper() {
  requestTimeOnline = [](TimeOnlineResult result) {
    if (Myapi::ApiManager* api = Myapi::ApiManager::Instance()) {
      api->getTimeOnline(std::move(result));
    } else if (result) {
      result(false, -1);
    }
  };
}

AdsHelper::~AdsHelper() {
  // The comparison keeps the end of a rejected second facade from unregistering the live one;
  // onDestroy() tests the same.
  if (instance() == this) instance() = nullptr;
}

AdsHelper* AdsHelper::Instance() {
  return instance();
}

// Built on first use, so a listener can subscribe before any facade exists.
engine::Event<int>& AdsHelper::CBShowFullGift() {
  static engine::Event<int> event;
  return event;
}

engine::Event<int, AdScreenRect>& AdsHelper::CBGetHighBanner() {
  static engine::Event<int, AdScreenRect> event;
  return event;
}

// Null also for a known type whose adapter was left unset in the scene, so callers test the
// result.
AdsBase* AdsHelper::registered(int type) const {
  const auto found = std::find_if(listAds.begin(), listAds.end(),
                                  [type](const auto& entry) { return entry.first == type; });
  return found == listAds.end() ? nullptr : found->second;
}

void AdsHelper::awake() {
  if (instance()) return;
  instance() = this;
  isFirst_ = true;
  registerAsCurrent();
  statusLogicIron = keys::kLogicIron.get();
  // The stored value counts only under the ironSource media type; otherwise it is 0 whatever the
  // store holds.
  if (keys::kMediaType.get() != kMediaTypeIron) {
    statusLogicIron = 0;
  }
  registerAdapters();
  cfStatusRemoveAdsInterval = 1;
  keys::kCountOpenGame.set(keys::kCountOpenGame.get());
  countTotalShowAds = keys::kCountToShow.get();
  currConfig = ObjectAdsCf("default");
  // Must precede the day counters below, which start from the loaded totals.
  currConfig.loadFromPrefs();
  typeBnShowing = -1;
  setIsAdsShowing(false);
  isShowBNAdsMob = false;
  isShowBNAdsMobHigh = false;
  isShowFulled = false;
  isInitSuc = false;
  isWaitShowBanner = false;
  const std::int64_t t = now();
  // Stored in seconds; widened before the product, which passes the int range.
  timeOpenGame = static_cast<std::int64_t>(keys::kTimeOpenGame.get()) * 1000;
  // A missing time, or one not in the past because the clock was set back, makes this the first
  // launch. The store keeps whole seconds: at t = 90500 ms it receives 90, which the next start
  // reads as 90000 ms.
  if (!keys::kTimeOpenGame.has() || timeOpenGame >= t) {
    timeOpenGame = t;
    keys::kTimeOpenGame.set(static_cast<int>(t / 1000));
  }
  listStepShowBNCircle.clear();
  listStepShowBNRe.clear();
  listStepShowNative.clear();
  listStepShowFullCircle.clear();
  listStepShowFullRe.clear();
  listStepShowFull2Circle.clear();
  listStepShowGiftCircle.clear();
  listStepShowGiftRe.clear();
  countFullShowOfDay = currConfig.fullTotalOfday;
  countGiftShowOfDay = currConfig.giftTotalOfday;
  if (isRemoveAds(0)) {
    if (GameHelper* platform = GameHelper::Instance()) platform->setRemoveAds4OpenAds(1);
  }
}

void AdsHelper::registerAdapters() {
  listAds.clear();
  for (const AdNetworkEntry& entry : adNetworkList()) {
    AdsBase* adapter = this->*(entry.slot);
    if (adapter && !registered(entry.type)) listAds.emplace_back(entry.type, adapter);
  }
}

void AdsHelper::start() {
  if (!isFirst_) return;
  idxBNShowCircle = idxFullShowCircle = idxFull2ShowCircle = idxGiftShowCircle = 0;
  typeBn = -1;
  typeBnShowing = -1;
  checkTotalShowGiftFull();
  checkSpecialCon(true);
  rebuildAllLists();
  wrapperInitAds();
  // The 7 s count from here, whether the networks are already initialised or still wait for the
  // permission answer.
  startRoutine(waitInitAdsSuc());
  countTryCheckRemoveInterval = 0;
  checkRemoveAdsInterval();
  started_ = true;
}

void AdsHelper::update() {
  if (!started_) return;
  // A network that finishes its initialisation late would otherwise be missing from the
  // rotation until the next configWithRegion.
  enabledSeen_.resize(listAds.size(), false);
  bool newlyEnabled = false;
  // Only a change from off to on asks for a rebuild: seen {off, on} and now {on, on} rebuilds
  // once, and the next frame finds no change. An adapter already on at the first frame counts as
  // new. One that turns off is recorded without a rebuild, so turning on again triggers another.
  for (std::size_t i = 0; i < listAds.size(); ++i) {
    const bool enabled = listAds[i].second->isEnable;
    if (enabled && !enabledSeen_[i]) newlyEnabled = true;
    enabledSeen_[i] = enabled;
  }
  if (newlyEnabled) rebuildAllLists();
}

void AdsHelper::onDestroy() {
  if (instance() == this) instance() = nullptr;
}

engine::Routine AdsHelper::waitInitAdsSuc() {
  // Real time: an interstitial on screen may hold the game's clock at 0.
  co_await engine::waitRealSeconds(kInitSucDelaySeconds);
  onAdsInitSuc();
}

void AdsHelper::wrapperInitAds() {
  GameHelper* platform = GameHelper::Instance();
  if (platform && platform->isRequestIDFA()) {
    platform->requestIDFA();
    startRoutine(waitIdfaThenInitAds());
  } else {
    initAds();
  }
  if (AdsBase* low = registered(kAdmobLow); low && isShowOpenAds(true) > 0) low->loadFull(nullptr);
}

engine::Routine AdsHelper::waitIdfaThenInitAds() {
  // Real time, as every wait of the facade. The permission answer may init sooner.
  co_await engine::waitRealSeconds(kIdfaAnswerWaitSeconds);
  initAds();
}

void AdsHelper::initAds() {
  // The timed wait and an earlier permission answer can both lead here; the first call wins. The
  // flag is set before the adapters run, so a nested call returns too.
  if (isinitCall) {
    engine::logDebug("mysdk: ads helper re call init ads");
    return;
  }
  isinitCall = true;
  engine::logDebug("mysdk: ads helper init ads");
  // No isEnable test here, since InitAds() is what sets it.
  for (const auto& [type, adapter] : listAds) adapter->InitAds();
  startRoutine(loadStart());
}

engine::Routine AdsHelper::loadStart() {
  // The app-open ad is requested before the wait, so the 1.1 s hold back only the interstitial and
  // rewarded preloads.
  if (isShowOpenAds(true) > 0) {
    if (GameHelper* platform = GameHelper::Instance()) platform->loadAppOpenAdFull4First();
  }
  // Real time: the networks' start-up must not wait on a frozen game clock.
  co_await engine::waitRealSeconds(kLoadStartDelaySeconds);
  if (isFullLoadStart) loadFull4ThisTurn(false, kStartPreloadLevel, false, nullptr);
  if (isGiftLoadStart) loadGift4ThisTurn(kStartPreloadLevel, nullptr);
}

void AdsHelper::configWithRegion(bool iSFromFir) {
  engine::logDebug("mysdk: ads helper cf ads=" + keys::kCountryCode.get());
  currConfig.saveAllConfig();
  checkSpecialCon(true);
  rebuildAllLists();
  initECPMFloorAdMobMy(iSFromFir);
  initECPMFloorMytarget();
  if (currConfig.OpenAdShowat != -1) {
    if (GameHelper* platform = GameHelper::Instance()) {
      platform->configAppOpenAd(currConfig.OpenAdShowtype, currConfig.OpenAdShowat,
                                currConfig.OpenAdIsShowFirstOpen, currConfig.OpenAdDelTimeOpen,
                                openAdId());
    }
    if (isDisableAds(0)) hideBanner(0);
  }
}

std::string AdsHelper::openAdId() const {
  return keys::kOpenAdId.stored().value_or(OpenAdIdAndroid);
}

void AdsHelper::initECPMFloorAdMobMy(bool iSFromFir) {
  if (!adsAdmobMy || !iSFromFir) return;
  // The slot holds the AdMob adapter or, in tests, a stand-in without floor ladders.
  if (auto* admob = dynamic_cast<AdsAdmobMy*>(adsAdmobMy)) admob->checkFloorInitRemote();
}

void AdsHelper::initECPMFloorMytarget() {
  if (auto* mytarget = dynamic_cast<AdsMyTarget*>(adsMyTarget)) {
    mytarget->initBanner();
    mytarget->initFull();
    mytarget->initGift();
  }
}

// Unlike checkChangeSpecialCon(), this rebuilds the lists even when the special condition left the
// steps unchanged.
void AdsHelper::reinit() {
  try {
    checkSpecialCon(false);
    rebuildAllLists();
  } catch (const std::exception& e) {
    // A failed re-initialisation keeps the lists as they were.
    engine::logDebug(std::string("mysdk: ads helper reinit ex=") + e.what());
  }
}

void AdsHelper::checkChangeSpecialCon() {
  if (checkSpecialCon(false)) rebuildAllLists();
}

void AdsHelper::setIsAdsShowing(bool showing) {
  // Written before the platform call, which is passed no value, so code reading the flag during
  // that call sees the new state.
  isAdsShowing = showing;
  if (GameHelper* platform = GameHelper::Instance()) platform->setFlagAdShowing();
}

void AdsHelper::onGetBanner(int adType, AdScreenRect rect) {
  engine::logDebug(fmt::format("mysdk: ads helper onGetBanner type={} rect=({}, {}, {}, {})",
                               adType, rect.x, rect.y, rect.width, rect.height));
  CBGetHighBanner().raise(adType, rect);
}

void AdsHelper::clearCurrAds() {
  // Covers adapters that are not enabled as well, unlike a walk over a rotation list.
  for (const auto& [type, adapter] : listAds) {
    adapter->clearCurrFull();
    adapter->clearCurrGift();
  }
}

}  // namespace rodove::sdk
