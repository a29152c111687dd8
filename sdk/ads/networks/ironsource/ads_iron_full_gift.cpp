#include "platform/ironsource/iron_source_agent.hpp"
#include "sdk/ads/networks/ironsource/ads_iron.hpp"
#include "sdk/core/sdk_util.hpp"

namespace rodove::sdk {

using platform::ironsource::IronSource;

namespace {
const char* text(bool value) {
  return value ? "True" : "False";
}
}  // namespace

void AdsIron::loadFull(AdCallBack cb) {
  SdkUtil::logd("ads iron loadFull");
  cbFullLoad = std::move(cb);
  if (isFullLoading || isFullLoaded) {
    SdkUtil::logd(std::string("ads iron loadFull loading=") + text(isFullLoading) +
                  " or loaded=" + text(isFullLoaded));
    return;
  }
  SdkUtil::logd("ads iron loadFull load");
  FullTryLoad = 0;
  tryLoadFull();
}

void AdsIron::tryLoadFull() {
  if (isAdsInited && FullTryLoad < toTryLoad) {
    isFullLoading = true;
    isFullLoaded = false;
    IronSource::Agent().loadInterstitial();
    return;
  }
  report(cbFullLoad, AD_State::AD_LOAD_FAIL);
}

void AdsIron::onFullReady() {
  FullTryLoad = 0;
  isFullLoading = false;
  isFullLoaded = true;
  report(cbFullLoad, AD_State::AD_LOAD_OK);
}

void AdsIron::onFullLoadFailed() {
  isFullLoading = false;
  isFullLoaded = false;
  retryLater(&AdsIron::FullTryLoad, &AdsIron::tryLoadFull);
}

void AdsIron::clearCurrFull() {
  if (getFullLoaded() == 1) isFullLoaded = false;
}

bool AdsIron::showFull(AdCallBack cb) {
  SdkUtil::logd("ads iron showFull");
  cbFullShow = nullptr;
  if (getFullLoaded() == 0) return false;
  SdkUtil::logd("ads iron showFull show");
  FullTryLoad = 0;
  cbFullShow = std::move(cb);
  IronSource::Agent().showInterstitial();
  return true;
}

void AdsIron::onFullOpened() {
  queue(cbFullShow, AD_State::AD_SHOW);
}

void AdsIron::onFullShowFailed() {
  isFullLoading = false;
  isFullLoaded = false;
  queue(cbFullShow, AD_State::AD_SHOW_FAIL);
  onFullClose();
}

void AdsIron::onFullClosed() {
  isFullLoading = false;
  isFullLoaded = false;
  queue(cbFullShow, AD_State::AD_CLOSE);
  onFullClose();
  FullTryLoad = 0;
  cbFullShow = nullptr;
}

void AdsIron::loadGift(AdCallBack cb) {
  SdkUtil::logd("ads iron loadGift");
  cbGiftLoad = std::move(cb);
  if (isGiftLoading || isGiftLoaded) {
    SdkUtil::logd(std::string("ads iron loadGift loading=") + text(isGiftLoading) +
                  " or loaded=" + text(isGiftLoaded));
    return;
  }
  SdkUtil::logd("ads iron loadGift load");
  GiftTryLoad = 0;
  tryloadGift();
}

void AdsIron::tryloadGift() {
  // The SDK loads rewarded videos by itself: this only waits for one to be available.
  isGiftLoading = true;
  startRoutine(waitGiftReady());
}

engine::Routine AdsIron::waitGiftReady() {
  int waits = 0;
  while (!isGiftLoaded && isGiftLoading && waits < kGiftChecks) {
    co_await engine::waitRealSeconds(kGiftCheckSeconds);
    ++waits;
  }
  const bool loaded = isGiftLoaded;
  isGiftLoading = false;
  report(cbGiftLoad, loaded ? AD_State::AD_LOAD_OK : AD_State::AD_LOAD_FAIL);
}

void AdsIron::onGiftAvailable() {
  GiftTryLoad = 0;
  isGiftLoading = false;
  isGiftLoaded = true;
  report(cbGiftLoad, AD_State::AD_LOAD_OK);
}

void AdsIron::onGiftUnavailable() {
  if (!isGiftLoading) return;
  isGiftLoading = false;
  isGiftLoaded = false;
}

bool AdsIron::showGift(AdCallBack cb) {
  SdkUtil::logd("ads iron showGift");
  if (getGiftLoaded() == 0 || !IronSource::Agent().isRewardedVideoAvailable()) return false;
  SdkUtil::logd("ads iron showGift show");
  // A reward that came after the last show's close belongs to no show: this one starts clean.
  isRewardCom = false;
  cbGiftShow = std::move(cb);
  isGiftLoaded = false;
  IronSource::Agent().showRewardedVideo();
  return true;
}

void AdsIron::onGiftOpened() {
  queue(cbGiftShow, AD_State::AD_SHOW);
}

void AdsIron::onGiftRewarded() {
  isRewardCom = true;
}

void AdsIron::onGiftShowFailed() {
  queue(cbGiftShow, AD_State::AD_REWARD_FAIL);
  queue(cbGiftShow, AD_State::AD_SHOW_FAIL);
  onGiftClose();
}

void AdsIron::onGiftClosed() {
  queue(cbGiftShow, isRewardCom ? AD_State::AD_REWARD_OK : AD_State::AD_REWARD_FAIL);
  queue(cbGiftShow, AD_State::AD_CLOSE);
  onGiftClose();
  isRewardCom = false;
  GiftTryLoad = 0;
  cbGiftShow = nullptr;
}

}  // namespace rodove::sdk
