#include "sdk/ads/networks/admob/ads_admob_my_low.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "sdk/ads/ads_helper_hooks.hpp"
#include "sdk/ads/ads_process_cb.hpp"
#include "sdk/ads/networks/admob/admob_show_steps.hpp"
#include "sdk/ads/networks/admob/ads_admob_my_low_bridge.hpp"
#include "sdk/ads/networks/admob/queued_answers.hpp"
#include "sdk/core/app_config.hpp"
#include "sdk/core/config/config_keys.hpp"
#include "sdk/core/du_viviriv.hpp"

namespace rodove::sdk {
namespace {

using admob_steps::hear;

using admob_answers::answerLoad;
using admob_answers::queueShow;

constexpr int kAdmobLowType = 10;
// A failed interstitial or rewarded load is tried again after this long.
constexpr float kRetrySeconds = 1.0f;
// The paid events' ad format codes.
constexpr int kPaidBanner = 0;
constexpr int kPaidFull = 1;
constexpr int kPaidGift = 2;

bool usable(const std::string& id) {
  return id.find("ca-app-pub") != std::string::npos;
}

}  // namespace

AdsAdmobMyLow::AdsAdmobMyLow() {
  adsType = kAdmobLowType;
  android_bn_id = AppConfig::AdmobLowBannerId;
  android_full_id = AppConfig::AdmobLowFullId;
  android_gift_id = AppConfig::AdmobLowGiftId;
}

AdsBase* AdsAdmobMyLow::CreateInScene(engine::Scene& scene) {
  return &admob_steps::createWithBridge<AdsAdmobMyLowBridge, AdsAdmobMyLow>(scene, "AdsAdmobMyLow");
}

void AdsAdmobMyLow::start() {
  fullId = ConfigKeys::kDefaultFullImageId.stored().value_or(fullId);
  using B = AdsAdmobMyLowBridge;
  unsubscribe_ = {
      hear(B::onBNLoaded, [this] { OnBannerAdLoadedEvent(); }),
      hear(B::onBNLoadFail, [this](const std::string& err) { OnBannerAdLoadFailedEvent(err); }),
      hear(B::onBNPaid,
           [this](int precision, const std::string& currency, std::int64_t micros) {
             OnBannerAdPaidEvent(precision, currency, micros);
           }),
      hear(B::onInterstitialLoaded, [this] { OnInterstitialLoadedEvent(); }),
      hear(B::onInterstitialLoadFail,
           [this](const std::string& err) { OnInterstitialFailedEvent(err); }),
      hear(B::onInterstitialShowed, [this] { OnInterstitialDisplayedEvent(); }),
      hear(B::onInterstitialFailedToShow,
           [this](const std::string& err) { onInterstitialFailedToShow(err); }),
      hear(B::onInterstitialDismissed, [this] { OnInterstitialDismissedEvent(); }),
      hear(B::onInterstitialPaid,
           [this](int precision, const std::string& currency, std::int64_t micros) {
             OnInterstitialAdPaidEvent(precision, currency, micros);
           }),
      hear(B::onRewardLoaded, [this] { OnRewardedAdLoadedEvent(); }),
      hear(B::onRewardLoadFail, [this](const std::string& err) { OnRewardedAdFailedEvent(err); }),
      hear(B::onRewardFailedToShow,
           [this](const std::string& err) { OnRewardedAdFailedToDisplayEvent(err); }),
      hear(B::onRewardShowed, [this] { OnRewardedAdDisplayedEvent(); }),
      hear(B::onRewardDismissed, [this] { OnRewardedAdDismissedEvent(); }),
      hear(B::onRewardReward, [this] { OnRewardedAdReceivedRewardEvent(); }),
      hear(B::onRewardPaid,
           [this](int precision, const std::string& currency, std::int64_t micros) {
             OnRewardedAdPaidEvent(precision, currency, micros);
           }),
  };
}

void AdsAdmobMyLow::onDisable() {
  if (isDestroyed()) stopHearing();
}

void AdsAdmobMyLow::onDestroy() {
  stopHearing();
}

void AdsAdmobMyLow::stopHearing() {
  for (const auto& stop : unsubscribe_) stop();
  unsubscribe_.clear();
}

void AdsAdmobMyLow::later(float seconds, void (AdsAdmobMyLow::*step)()) {
  AdsProcessCB::Enqueue(
      [self = handleAs<AdsAdmobMyLow>(), step] {
        if (AdsAdmobMyLow* adapter = self.get()) (adapter->*step)();
      },
      seconds);
}

// Banner.

bool AdsAdmobMyLow::showBanner(int pos, int width, AdCallBack cb, float dxCenter, bool /*highP*/) {
  if (!usable(bannerId)) {
    if (cb) cb(AD_State::AD_LOAD_FAIL);
    return false;
  }
  bannerInfo.isBNShow = true;
  bannerInfo.posBanner = pos;
  bnWidth = width;
  _membnDxCenter = dxCenter;
  loadBanner(std::move(cb));
  return false;
}

void AdsAdmobMyLow::loadBanner(AdCallBack cb) {
  cbBanner = std::move(cb);
  if (bannerInfo.isBNLoading) return;
  BNTryLoad = 0;
  tryLoadBanner();
}

void AdsAdmobMyLow::tryLoadBanner() {
  AdsAdmobMyLowBridge* bridge = AdsAdmobMyLowBridge::Instance();
  if (BNTryLoad >= toTryLoad || !bridge) {
    // The walk is over: the facade hears it, so its rotation moves on to another network.
    bannerInfo.isBNLoading = false;
    answerLoad(cbBanner, AD_State::AD_LOAD_FAIL);
    if (advhelper) advhelper->onBannerLoadFail(adsType);
    return;
  }
  bannerInfo.isBNLoading = true;
  bannerInfo.isBNloaded = false;
  const int orien = advhelper ? static_cast<int>(advhelper->bnOrien) : 0;
  bridge->showBanner(bannerId, bannerInfo.posBanner, bnWidth, orien, _membnDxCenter);
}

void AdsAdmobMyLow::OnBannerAdLoadedEvent() {
  bannerInfo.isBNLoading = false;
  bannerInfo.isBNloaded = true;
  BNTryLoad = 0;
  if (cbBanner) {
    AdCallBack cb = std::move(cbBanner);
    cbBanner = nullptr;
    cb(AD_State::AD_LOAD_OK);
  }
  if (advhelper) advhelper->onBannerLoadOk(adsType);
}

void AdsAdmobMyLow::OnBannerAdLoadFailedEvent(const std::string& /*err*/) {
  if (!bannerInfo.isBNLoading) return;
  // Counted and spaced, so a plugin that never fills is neither asked in a loop nor hidden
  // from the facade.
  ++BNTryLoad;
  later(kBannerRetrySeconds, &AdsAdmobMyLow::retryBanner);
}

void AdsAdmobMyLow::retryBanner() {
  if (!bannerInfo.isBNLoading) return;
  tryLoadBanner();
}

void AdsAdmobMyLow::hideBanner() {
  bannerInfo.isBNShow = false;
  bannerInfo.isBNRealShow = false;
  if (AdsAdmobMyLowBridge* bridge = AdsAdmobMyLowBridge::Instance()) bridge->hideBanner();
}

void AdsAdmobMyLow::destroyBanner() {
  bannerInfo.isBNLoading = false;
  bannerInfo.isBNloaded = false;
  bannerInfo.isBNRealShow = false;
  if (AdsAdmobMyLowBridge* bridge = AdsAdmobMyLowBridge::Instance()) bridge->hideBanner();
}

void AdsAdmobMyLow::OnBannerAdPaidEvent(int precisionType, const std::string& currencyCode,
                                        std::int64_t valueMicros) {
  DUViviriv::logEventAdsPaidAdmob(kPaidBanner, bannerId, precisionType, currencyCode, valueMicros);
}

// Interstitial.

void AdsAdmobMyLow::loadFull(AdCallBack cb) {
  cbFullLoad = std::move(cb);
  if (isFullLoading || isFullLoaded) return;
  FullTryLoad = 0;
  tryLoadFull();
}

void AdsAdmobMyLow::tryLoadFull() {
  AdsAdmobMyLowBridge* bridge = AdsAdmobMyLowBridge::Instance();
  if (FullTryLoad >= toTryLoad) {
    answerLoad(cbFullLoad, AD_State::AD_LOAD_FAIL);
    return;
  }
  if (!usable(fullId) || !bridge) {
    isFullLoading = isFullLoaded = false;
    answerLoad(cbFullLoad, AD_State::AD_LOAD_FAIL);
    return;
  }
  isFullLoading = true;
  isFullLoaded = false;
  bridge->loadFull(fullId);
}

void AdsAdmobMyLow::OnInterstitialLoadedEvent() {
  FullTryLoad = 0;
  isFullLoading = false;
  isFullLoaded = true;
  if (cbFullLoad) {
    AdCallBack cb = std::move(cbFullLoad);
    cbFullLoad = nullptr;
    cb(AD_State::AD_LOAD_OK);
  }
}

void AdsAdmobMyLow::OnInterstitialFailedEvent(const std::string& /*err*/) {
  isFullLoading = isFullLoaded = false;
  later(kRetrySeconds, &AdsAdmobMyLow::retryFull);
}

void AdsAdmobMyLow::retryFull() {
  ++FullTryLoad;
  tryLoadFull();
}

bool AdsAdmobMyLow::showFull(AdCallBack cb) {
  cbFullShow = nullptr;
  if (getFullLoaded() == 0) return false;
  FullTryLoad = 0;
  cbFullShow = std::move(cb);
  AdsAdmobMyLowBridge* bridge = AdsAdmobMyLowBridge::Instance();
  if (!bridge || !bridge->showFull()) {
    // Nothing is on screen and no callback follows: the ad is as good as gone.
    engine::logWarning("mysdk: ads admobmylow the plugin refused to show the interstitial");
    isFullLoading = isFullLoaded = false;
    cbFullShow = nullptr;
    return false;
  }
  return true;
}

void AdsAdmobMyLow::OnInterstitialDisplayedEvent() {
  admob_steps::fullShowed(*this);
}

void AdsAdmobMyLow::onInterstitialFailedToShow(const std::string& /*err*/) {
  admob_steps::fullFailedToShow(*this);
}

void AdsAdmobMyLow::OnInterstitialDismissedEvent() {
  admob_steps::fullDismissed(*this);
}

void AdsAdmobMyLow::clearCurrFull() {
  if (getFullLoaded() != 1) return;
  if (AdsAdmobMyLowBridge* bridge = AdsAdmobMyLowBridge::Instance()) bridge->clearCurrFull();
  isFullLoaded = false;
}

void AdsAdmobMyLow::OnInterstitialAdPaidEvent(int precisionType, const std::string& currencyCode,
                                              std::int64_t valueMicros) {
  DUViviriv::logEventAdsPaidAdmob(kPaidFull, fullId, precisionType, currencyCode, valueMicros);
}

// Rewarded.

void AdsAdmobMyLow::loadGift(AdCallBack cb) {
  if (!usable(giftId)) {
    // The request it replaces hears the failure too, or the facade's walk would wait on it.
    answerLoad(cbGiftLoad, AD_State::AD_LOAD_FAIL);
    cbGiftLoad = std::move(cb);
    answerLoad(cbGiftLoad, AD_State::AD_LOAD_FAIL);
    return;
  }
  cbGiftLoad = std::move(cb);
  if (isGiftLoading || isGiftLoaded) return;
  GiftTryLoad = 0;
  tryloadGift();
}

void AdsAdmobMyLow::tryloadGift() {
  AdsAdmobMyLowBridge* bridge = AdsAdmobMyLowBridge::Instance();
  if (GiftTryLoad >= toTryLoad || !bridge) {
    answerLoad(cbGiftLoad, AD_State::AD_LOAD_FAIL);
    return;
  }
  isGiftLoading = true;
  isGiftLoaded = false;
  bridge->loadGift(giftId);
}

void AdsAdmobMyLow::OnRewardedAdLoadedEvent() {
  GiftTryLoad = 0;
  isGiftLoading = false;
  isGiftLoaded = true;
  if (cbGiftLoad) {
    AdCallBack cb = std::move(cbGiftLoad);
    cbGiftLoad = nullptr;
    cb(AD_State::AD_LOAD_OK);
  }
}

void AdsAdmobMyLow::OnRewardedAdFailedEvent(const std::string& /*err*/) {
  isGiftLoading = isGiftLoaded = false;
  later(kRetrySeconds, &AdsAdmobMyLow::retryGift);
}

void AdsAdmobMyLow::retryGift() {
  ++GiftTryLoad;
  tryloadGift();
}

bool AdsAdmobMyLow::showGift(AdCallBack cb) {
  cbGiftShow = nullptr;
  if (getGiftLoaded() == 0) return false;
  cbGiftShow = std::move(cb);
  AdsAdmobMyLowBridge* bridge = AdsAdmobMyLowBridge::Instance();
  if (!bridge || !bridge->showGift()) {
    engine::logWarning("mysdk: ads admobmylow the plugin refused to show the rewarded ad");
    isGiftLoading = isGiftLoaded = false;
    cbGiftShow = nullptr;
    return false;
  }
  return true;
}

void AdsAdmobMyLow::OnRewardedAdDisplayedEvent() {
  admob_steps::giftShowed(*this);
}

void AdsAdmobMyLow::OnRewardedAdFailedToDisplayEvent(const std::string& /*err*/) {
  admob_steps::giftFailedToShow(*this);
}

void AdsAdmobMyLow::OnRewardedAdReceivedRewardEvent() {
  isRewardCom = true;
}

void AdsAdmobMyLow::OnRewardedAdDismissedEvent() {
  admob_steps::giftDismissed(*this);
}

void AdsAdmobMyLow::clearCurrGift() {
  if (getGiftLoaded() != 1) return;
  if (AdsAdmobMyLowBridge* bridge = AdsAdmobMyLowBridge::Instance()) bridge->clearCurrGift();
  isGiftLoaded = false;
}

void AdsAdmobMyLow::OnRewardedAdPaidEvent(int precisionType, const std::string& currencyCode,
                                          std::int64_t valueMicros) {
  DUViviriv::logEventAdsPaidAdmob(kPaidGift, giftId, precisionType, currencyCode, valueMicros);
}

}  // namespace rodove::sdk
