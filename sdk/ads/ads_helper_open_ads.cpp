// AdsHelper: the app-open ad gate and the facade's own app-open ad.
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

int AdsHelper::isShowOpenAds(bool isShowFirst) {
  namespace cf = object_ads_cf_keys;
  // The configuration's keys, with this gate's own fallbacks for a store that has none: a
  // fresh install has app-open ads off until the remote configuration turns them on.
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

}  // namespace rodove::sdk
