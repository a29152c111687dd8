// AdsHelper: the banner, native and app-open members the core calls. No network shows a
// banner or an app-open ad yet, so they log and do nothing; the banner flows join here.
#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "sdk/ads/ads_helper.hpp"

namespace rodove::sdk {

void AdsHelper::onAdsInitSuc() {
  engine::logDebug("mysdk: ads helper onAdsInitSuc");
}

int AdsHelper::isShowOpenAds(bool /*isShowFirst*/) {
  return 0;
}

void AdsHelper::hideBanner(int /*type*/) {}

void AdsHelper::hideBannerRect() {}

void AdsHelper::hideBannerCollapse() {}

void AdsHelper::initMyBanner() {}

void AdsHelper::parserConfigCollapse(const std::string& config) {
  engine::logDebug("mysdk: ads helper parserConfigCollapse=" + config);
}

void AdsHelper::onBannerLoadOk(int adsType) {
  engine::logDebug(fmt::format("mysdk: ads helper onBannerLoadOk type={}", adsType));
}

void AdsHelper::onBannerLoadFail(int adsType) {
  engine::logDebug(fmt::format("mysdk: ads helper onBannerLoadFail type={}", adsType));
}

void AdsHelper::hideOtherBanner(int /*typeAdsShow*/) {}

void AdsHelper::showBanner(AD_BANNER_POS /*location*/, App_Open_ad_Orien /*orien*/, int /*width*/,
                           float /*dxCenter*/) {}

int AdsHelper::getCfCollapsePlacement(const std::string& /*placement*/, int dfValue) {
  return dfValue;
}

}  // namespace rodove::sdk
