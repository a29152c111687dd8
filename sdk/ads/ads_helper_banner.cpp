// AdsHelper: the normal banner over the banner rotation, its reload watchdog, hiding and
// destroying, and the load reports of the adapters.
#include <fmt/format.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/ui_image.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/ads/ads_process_cb.hpp"
#include "sdk/ads/object_ads_cf_keys.hpp"
#include "sdk/core/platform/game_helper.hpp"
#include "sdk/core/sdk_util.hpp"

namespace rodove::sdk {
namespace {

// Real seconds between two rounds of the reload watchdog.
constexpr double kReloadBannerSeconds = 20.0;
// A banner that loaded this long ago (ms) lets the watchdog start afresh.
constexpr std::int64_t kLoadOkStaleMs = 60000;
// A failure this old (ms), before any banner of the run has loaded, rebuilds the banner.
constexpr std::int64_t kLoadFailStaleMs = 19999;
// The pause before the walk goes on past a network whose banner is hidden for the AdMob one.
constexpr float kNextBannerSeconds = 0.001f;
constexpr int kBannerDpPerInch = 160;

std::int64_t now() {
  return GameHelper::CurrentTimeMilisReal();
}

}  // namespace

bool AdsHelper::isBannerBlocked() const {
  return isRemoveAds(0) || isNoAdsTime() || isDisableAds(0);
}

float AdsHelper::getBannerSize(int bannersize) {
  return engine::Screen::dpi() * static_cast<float>(bannersize) / kBannerDpPerInch;
}

void AdsHelper::hideBannerBackdrop() {
  if (ImgBgBanner) ImgBgBanner->gameObject().setActive(false);
}

void AdsHelper::showBanner(AD_BANNER_POS location, App_Open_ad_Orien orien, int width,
                           float dxCenter) {
  if (isBannerBlocked() ||
      SdkUtil::getAndroidBuildVersion() < object_ads_cf_keys::kVerShowBanner.get()) {
    hideBannerBackdrop();
    return;
  }
  if (width > 0) {
    // The backdrop behind the banner ends every request hidden, so only the size is told.
    engine::logDebug(fmt::format("mysdk: ads helper showbanner w={0}, dpi={1}, screen width={2}",
                                 width, engine::Screen::dpi(), engine::Screen::width()));
    hideBannerBackdrop();
  }
  bnOrien = orien;
  isShowBanner = true;
  bnLocation = location;
  bnWidth = width;
  bnDxCenter = dxCenter;
  if (listStepShowBNCircle.empty() && listStepShowBNRe.empty()) initListBN();
  if (idxBNShowCircle >= static_cast<int>(listStepShowBNCircle.size())) idxBNShowCircle = 0;
  idxBNLoad = 0;
  if (!listStepShowBNCircle.empty()) {
    stepBNLoad = 0;
    countBNLoad = static_cast<int>(listStepShowBNCircle.size());
  } else {
    stepBNLoad = 1;
    countBNLoad = static_cast<int>(listStepShowBNRe.size());
  }
  if (!isInitSuc) {
    isWaitShowBanner = true;
    engine::logDebug("mysdk: ads helper wait show banner");
    return;
  }
  isWaitShowBanner = false;
  isBannerLoading = true;
  if (adsAdmobMy && statusLogicIron > 0) {
    adsAdmobMy->showBannerHighPriority(
        static_cast<int>(bnLocation), bnWidth,
        [](AD_State state) {
          engine::logDebug(
              fmt::format("mysdk: ads helper showBanner showBannerHighPriority state={}",
                          static_cast<int>(state)));
        },
        bnDxCenter);
  }
  showBNCircle();
}

void AdsHelper::showBNCircle() {
  AdsBase* entry = nullptr;
  if (countBNLoad > 0) {
    if (stepBNLoad == 1) {
      const int size = static_cast<int>(listStepShowBNRe.size());
      if (size > 0) {
        if (idxBNLoad >= size) idxBNLoad = 0;
        entry = listStepShowBNRe[idxBNLoad];
        idxBNLoad = (idxBNLoad + 1) % size;
      }
      --countBNLoad;
    } else {
      const int size = static_cast<int>(listStepShowBNCircle.size());
      if (size > 0) {
        if (idxBNShowCircle >= size) idxBNShowCircle = 0;
        entry = listStepShowBNCircle[idxBNShowCircle];
        idxBNShowCircle = (idxBNShowCircle + 1) % size;
      }
      if (--countBNLoad <= 0) {
        stepBNLoad = 1;
        idxBNLoad = 0;
        countBNLoad = static_cast<int>(listStepShowBNRe.size());
      }
    }
  }
  if (!entry) {
    isBannerLoading = false;
    logEvent("ErrShowBanner");
    return;
  }
  if (isShowBNAdsMob && entry->adsType != kAdmob) {
    // The AdMob banner is up: this network's stays hidden and the walk goes on.
    entry->hideBanner();
    AdsProcessCB::Enqueue(
        [self = handleAs<AdsHelper>()] {
          if (self && self->isShowBanner) self->showBNCircle();
        },
        kNextBannerSeconds);
  } else {
    entry->showBanner(static_cast<int>(bnLocation), bnWidth, bannerWalkRelay(), bnDxCenter, false);
  }
  if (!isCallReloadBanner) {
    isCallReloadBanner = true;
    tbnLoadFail = tbnLoadOk = now();
    startRoutine(reloadBanner());
  }
}

AdCallBack AdsHelper::bannerWalkRelay() {
  return [self = handleAs<AdsHelper>()](AD_State state) {
    AdsHelper* ads = self.get();
    if (!ads) return;
    engine::logDebug(
        fmt::format("mysdk: ads helper showBNCircle tmads show state={}", static_cast<int>(state)));
    if (state == AD_State::AD_SHOW) {
      ads->stateMybanner = -1;
    } else if (state == AD_State::AD_LOAD_OK) {
      ads->isBannerLoading = false;
      ads->stateMybanner = -1;
    } else if (state == AD_State::AD_LOAD_FAIL) {
      if (ads->isShowBanner) {
        ads->showBNCircle();
      } else {
        ads->isBannerLoading = false;
      }
    }
  };
}

engine::Routine AdsHelper::reloadBanner() {
  while (true) {
    co_await engine::waitRealSeconds(kReloadBannerSeconds);
    if (!isOffline()) {
      const std::int64_t t = now();
      if (statusLoadBanner == 1 && t - tbnLoadOk > kLoadOkStaleMs) {
        statusLoadBanner = 0;
        tbnLoadOk = tbnLoadFail = t;
      } else if (statusLoadBanner == -1 && t - tbnLoadFail > kLoadFailStaleMs && !isLoadBannerok) {
        statusLoadBanner = 0;
        tbnLoadFail = t;
        if (isShowBanner) {
          destroyBanner();
          showBanner(bnLocation, bnOrien, bnWidth, bnDxCenter);
        }
      }
    }
    if (isRemoveAds(0)) co_return;
  }
}

void AdsHelper::onBannerLoadOk(int /*adsType*/) {
  tbnLoadFail = tbnLoadOk = now();
  statusLoadBanner = 1;
  isLoadBannerok = true;
}

void AdsHelper::onBannerLoadFail(int /*adsType*/) {
  if (statusLoadBanner == -1) return;
  tbnLoadFail = now();
  statusLoadBanner = -1;
}

void AdsHelper::hideBanner(int /*type*/) {
  hideBannerBackdrop();
  isShowBanner = false;
  isWaitShowBanner = false;
  for (const auto& [type, adapter] : listAds) adapter->hideBanner();
}

void AdsHelper::destroyBanner() {
  hideBannerBackdrop();
  isShowBanner = false;
  isWaitShowBanner = false;
  for (const auto& [type, adapter] : listAds) {
    adapter->hideBanner();
    adapter->destroyBanner();
  }
}

void AdsHelper::hideOtherBanner(int typeAdsShow) {
  for (const auto& [type, adapter] : listAds) {
    if (adapter->adsType != typeAdsShow) adapter->hideBanner();
  }
}

}  // namespace rodove::sdk
