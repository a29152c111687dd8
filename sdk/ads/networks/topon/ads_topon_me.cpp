#include "sdk/ads/networks/topon/ads_topon_me.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/core/app_config.hpp"

namespace rodove::sdk {

AdsToponMe::AdsToponMe()
    : AdsShell(AdsHelper::kTopon, "ads topon"),
      appkey(AppConfig::toponAppKey),
      splashAdId(AppConfig::toponSplashId) {}

AdsBase* AdsToponMe::CreateInScene(engine::Scene& scene) {
  return &scene.create("AdsToponMe").add<AdsToponMe>();
}

void AdsToponMe::hideBanner() {
  bannerInfo.isBNShow = false;
  bannerInfo.isBNRealShow = false;
}

void AdsToponMe::destroyBanner() {
  bannerInfo.isBNLoading = false;
  bannerInfo.isBNloaded = false;
  bannerInfo.isBNRealShow = false;
  posBnCurr = -1;
}

void AdsToponMe::loadSplashAds() {
  engine::logDebug("ads Topon Splash load Ads");
}

bool AdsToponMe::showSplashAds() {
  engine::logDebug("ads Topon Splash show Ads");
  return false;
}

}  // namespace rodove::sdk
