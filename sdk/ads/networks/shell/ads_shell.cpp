#include "sdk/ads/networks/shell/ads_shell.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"

namespace rodove::sdk {

AdsShell::AdsShell(int type, std::string logName) : logName_(std::move(logName)) {
  adsType = type;
}

void AdsShell::failStored(AdCallBack& stored) {
  AdCallBack cb = std::move(stored);
  stored = nullptr;
  fail(cb);
}

void AdsShell::fail(const AdCallBack& cb) {
  if (cb) cb(AD_State::AD_LOAD_FAIL);
}

void AdsShell::tryLoadBanner() {
  if (!cbBanner) return;
  engine::logDebug(logName_ + " tryLoadBanner not enable");
  failStored(cbBanner);
}

void AdsShell::loadBanner(AdCallBack cb) {
  engine::logDebug(logName_ + " loadBanner");
  cbBanner = std::move(cb);
  if (bannerInfo.isBNLoading) {
    engine::logDebug(logName_ + " loadBanner isProcessShow");
    return;
  }
  BNTryLoad = 0;
  restartBannerLadder();
  tryLoadBanner();
}

bool AdsShell::showBanner(int /*pos*/, int /*width*/, AdCallBack cb, float /*dxCenter*/,
                          bool /*highP*/) {
  fail(cb);
  return false;
}

void AdsShell::hideBanner() {
  bannerInfo.isBNShow = false;
}

void AdsShell::tryLoadFull() {
  if (!cbFullLoad) return;
  engine::logDebug(logName_ + " tryLoadFull not enable");
  failStored(cbFullLoad);
}

void AdsShell::loadFull(AdCallBack cb) {
  engine::logDebug(logName_ + " loadFull type=" + std::to_string(adsType));
  cbFullLoad = std::move(cb);
  if (isFullLoading || isFullLoaded) {
    engine::logDebug(logName_ + " loadFull isloading or isloaded");
    return;
  }
  FullTryLoad = 0;
  restartFullLadder();
  tryLoadFull();
}

bool AdsShell::showFull(AdCallBack /*cb*/) {
  cbFullShow = nullptr;
  return false;
}

void AdsShell::tryloadGift() {
  if (!cbGiftLoad) return;
  engine::logDebug(logName_ + " tryloadGift not enable");
  failStored(cbGiftLoad);
}

void AdsShell::loadGift(AdCallBack cb) {
  engine::logDebug(logName_ + " loadGift");
  cbGiftLoad = std::move(cb);
  if (isGiftLoading || isGiftLoaded) {
    engine::logDebug(fmt::format("{0} loadGift isloading={1} or isloaded={2}", logName_,
                                 isGiftLoading, isGiftLoaded));
    return;
  }
  GiftTryLoad = 0;
  restartGiftLadder();
  tryloadGift();
}

bool AdsShell::showGift(AdCallBack /*cb*/) {
  return false;
}

}  // namespace rodove::sdk
