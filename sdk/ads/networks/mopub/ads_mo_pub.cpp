#include "sdk/ads/networks/mopub/ads_mo_pub.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "sdk/ads/ads_helper.hpp"

namespace rodove::sdk {

AdsMoPub::AdsMoPub() : AdsShell(AdsHelper::kMopub, "ads mopub") {}

AdsBase* AdsMoPub::CreateInScene(engine::Scene& scene) {
  return &scene.create("AdsMoPub").add<AdsMoPub>();
}

void AdsMoPub::loadBanner(AdCallBack cb) {
  if (isInitSdk) return AdsShell::loadBanner(std::move(cb));
  engine::logDebug("Mopub loadBanner not init sdk");
  isWaitLoadBanner = true;
  fail(cb);
}

void AdsMoPub::destroyBanner() {
  hideBanner();
  bannerInfo.isBNLoading = false;
  bannerInfo.isBNloaded = false;
}

void AdsMoPub::loadFull(AdCallBack cb) {
  if (isInitSdk) return AdsShell::loadFull(std::move(cb));
  engine::logDebug("Mopub loadFull not init sdk");
  isWaitLoadFull = true;
  fail(cb);
}

void AdsMoPub::loadGift(AdCallBack cb) {
  if (isInitSdk) return AdsShell::loadGift(std::move(cb));
  engine::logDebug("Mopub loadGift not init sdk");
  isWaitLoadGift = true;
  fail(cb);
}

void AdsMoPub::OnSdkInitializedEvent(const std::string& adUnitId) {
  engine::logDebug("Mopub OnSdkInitializedEvent = " + adUnitId);
  isInitSdk = true;
  isWaitLoadBanner = false;
  if (isWaitLoadFull) {
    isWaitLoadFull = false;
    loadFull(nullptr);
  }
  if (isWaitLoadGift) {
    isWaitLoadGift = false;
    loadGift(nullptr);
  }
}

}  // namespace rodove::sdk
