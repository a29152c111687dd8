// AdsHelper: the banner, native and app-open members the core calls. No network shows a
// banner or an app-open ad yet, so they log and do nothing (the app-open gate answers from
// the stored configuration); the banner flows join here.
#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/ads/object_ads_cf_keys.hpp"
#include "sdk/core/game_res.hpp"
#include "sdk/core/prefs/prefs_key.hpp"

namespace rodove::sdk {
namespace {

// Launches so far (kept by start-up).
const PrefsKey<int> kLaunchCount{"mem_gl_count_play", 0};

}  // namespace

void AdsHelper::onAdsInitSuc() {
  engine::logDebug("mysdk: ads helper onAdsInitSuc");
}

int AdsHelper::isShowOpenAds(bool isShowFirst) {
  namespace cf = object_ads_cf_keys;
  // The configuration's keys, with this gate's own fallbacks for a store that has none.
  const int showAt = cf::kOpenAdShowat.stored().value_or(-1);
  const int launches = kLaunchCount.get();
  const int minLevel = cf::kOpenadLvshow.stored().value_or(3);
  const int firstOpen = cf::kOpenAdIsShowFirstOpen.stored().value_or(0);
  const int level = GameRes::LevelCommon();
  engine::logDebug(fmt::format(
      "mysdk: ads helper isShowOpenAds cfcountopenshow={0}, countopenshow={1}, cflv={2}, "
      "lv={3}, cfshowfirst={4}, isfirst={5}",
      showAt, launches, minLevel, level, firstOpen, isShowFirst));
  if (showAt <= 0 || launches < showAt || level < minLevel) return 0;
  if (isShowFirst) {
    if (firstOpen <= 0) return 0;
    engine::logDebug("mysdk: ads helper isShowOpenAds first true");
    return firstOpen;
  }
  engine::logDebug("mysdk: ads helper isShowOpenAds true");
  return 1;
}

bool AdsHelper::showOpenAds() {
  AdsBase* topon = registered(kTopon);
  return topon && topon->showSplashAds();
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

void AdsHelper::showBanner(AD_BANNER_POS location, App_Open_ad_Orien /*orien*/, int /*width*/,
                           float /*dxCenter*/) {
  // No banner network is wired yet: the request is only written down.
  engine::logDebug(fmt::format("mysdk: ads helper showBanner pos={}", static_cast<int>(location)));
}

int AdsHelper::getCfCollapsePlacement(const std::string& /*placement*/, int dfValue) {
  return dfValue;
}

}  // namespace rodove::sdk
