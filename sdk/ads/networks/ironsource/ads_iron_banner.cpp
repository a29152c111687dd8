#include "engine/core/log.hpp"
#include "platform/ironsource/iron_source_agent.hpp"
#include "sdk/ads/ads_helper_hooks.hpp"
#include "sdk/ads/networks/ironsource/ads_iron.hpp"
#include "sdk/core/sdk_util.hpp"

namespace rodove::sdk {

using platform::ironsource::IronSource;
using platform::ironsource::IronSourceBannerPosition;
using platform::ironsource::IronSourceBannerSize;

namespace {
// The facade's place of the banner that this network draws at the top.
constexpr int kPosTop = 0;
// The network type this banner's show hides the others for.
constexpr int kTypeIron = 3;
}  // namespace

void AdsIron::loadBanner(AdCallBack cb) {
  SdkUtil::logd("ads iron loadBanner");
  cbBanner = std::move(cb);
  if (bannerInfo.isBNLoading) {
    SdkUtil::logd("ads iron loadBanner isloading");
    return;
  }
  BNTryLoad = 0;
  tryLoadBanner();
}

void AdsIron::tryLoadBanner() {
  SdkUtil::logd("ads iron tryLoadBanner");
  if (!isAdsInited) {
    SdkUtil::logd("ads iron tryLoadBanner not init");
    report(cbBanner, AD_State::AD_LOAD_FAIL);
    return;
  }
  if (BNTryLoad < toTryLoad) {
    SdkUtil::logd("ads iron tryLoadBanner load");
    bannerInfo.isBNLoading = true;
    bannerInfo.isBNloaded = false;
    bannerInfo.isBNRealShow = false;
    IronSource::Agent().loadBanner(IronSourceBannerSize::BANNER,
                                   bannerInfo.posBanner == kPosTop
                                       ? IronSourceBannerPosition::TOP
                                       : IronSourceBannerPosition::BOTTOM);
    if (statusLoadBanner == 0) statusLoadBanner = 1;
    startRoutine(waitCheckLoadBannerErr());
    return;
  }
  SdkUtil::logd("ads iron tryLoadBanner over trycount");
  report(cbBanner, AD_State::AD_LOAD_FAIL);
  if (advhelper) advhelper->onBannerLoadFail(adsType);
}

engine::Routine AdsIron::waitCheckLoadBannerErr() {
  co_await engine::waitRealSeconds(kBannerWatchSeconds);
  // The watch only acts until the SDK has answered a banner load: the status never goes
  // back from -1 to 1.
  if (statusLoadBanner != 1) co_return;
  statusLoadBanner = 0;
  destroyBanner();
  bannerInfo.isBNLoading = false;
  bannerInfo.isBNloaded = false;
  co_await engine::waitRealSeconds(kBannerRetryAfterWatchSeconds);
  SdkUtil::logd("ads iron waitCheckLoadBannerErr");
  BNTryLoad += 1;
  tryLoadBanner();
}

void AdsIron::revealBanner() {
  if (bannerInfo.isBNRealShow) return;
  bannerInfo.isBNRealShow = true;
  if (advhelper) advhelper->hideOtherBanner(kTypeIron);
  IronSource::Agent().displayBanner();
}

void AdsIron::hideForAdmobHigh(const char* log) {
  engine::logDebug(log);
  bannerInfo.isBNRealShow = false;
  IronSource::Agent().hideBanner();
}

void AdsIron::onBannerLoaded() {
  SdkUtil::logd("ads iron HandleBannerAdLoaded");
  bannerInfo.isBNLoading = false;
  bannerInfo.isBNloaded = true;
  BNTryLoad = 0;
  statusLoadBanner = -1;
  if (bannerInfo.isBNShow) {
    SdkUtil::logd("ads iron BannerAdLoaded show");
    if (admobHighBannerShows()) {
      hideForAdmobHigh("mysdk: ads iron BannerAdLoaded hide 4 amob high");
    } else {
      revealBanner();
    }
  } else {
    SdkUtil::logd("ads iron BannerAdLoaded hide");
    bannerInfo.isBNRealShow = false;
    IronSource::Agent().hideBanner();
  }
  report(cbBanner, AD_State::AD_LOAD_OK);
  if (advhelper) advhelper->onBannerLoadOk(adsType);
}

void AdsIron::onBannerLoadFailed() {
  SdkUtil::logd("ads iron HandleBannerAdFailedToLoad");
  statusLoadBanner = -1;
  // A banner still in place stays; the failure is not reported.
  if (bannerInfo.isBNloaded) return;
  SdkUtil::logd("ads iron HandleBannerAdFailedToLoad 1");
  bannerInfo.isBNLoading = false;
  bannerInfo.isBNloaded = false;
  retryLater(&AdsIron::BNTryLoad, &AdsIron::tryLoadBanner);
}

void AdsIron::onBannerScreenPresented() {
  if (admobHighBannerShows()) {
    hideForAdmobHigh("mysdk: ads iron BannerAdScreenPresentedEvent hide 4 amob high");
  }
}

bool AdsIron::showBanner(int pos, int width, AdCallBack cb, float /*dxCenter*/, bool /*highP*/) {
  SdkUtil::logd("ads iron showBanner");
  bool destroyed = false;
  if (posBnCurr != -1 && posBnCurr != pos) {
    destroyBanner();
    destroyed = true;
  }
  bannerInfo.posBanner = pos;
  bannerInfo.isBNShow = true;
  bnWidth = width;
  if (!bannerInfo.isBNloaded) {
    SdkUtil::logd("ads iron showBanner not show and load");
    posBnCurr = pos;
    if (destroyed) {
      startRoutine(waitLoadBannerWhenDestroy(std::move(cb)));
    } else {
      loadBanner(std::move(cb));
    }
    return false;
  }
  if (admobHighBannerShows()) {
    hideForAdmobHigh("mysdk: ads iron showBanner hide 4 amob high");
  } else {
    revealBanner();
  }
  return true;
}

engine::Routine AdsIron::waitLoadBannerWhenDestroy(AdCallBack cb) {
  cbBanner = std::move(cb);
  if (bannerInfo.isBNLoading) {
    SdkUtil::logd("ads iron waitLoadBannerWhenDestroy isloading");
    co_return;
  }
  bannerInfo.isBNLoading = true;
  co_await engine::waitRealSeconds(kBannerReloadAfterDestroySeconds);
  BNTryLoad = 0;
  tryLoadBanner();
}

void AdsIron::hideBanner() {
  SdkUtil::logd("ads iron hideBanner");
  bannerInfo.isBNShow = false;
  bannerInfo.isBNRealShow = false;
  IronSource::Agent().hideBanner();
}

void AdsIron::destroyBanner() {
  SdkUtil::logd("ads iron destroyBanner");
  bannerInfo.isBNLoading = false;
  bannerInfo.isBNloaded = false;
  bannerInfo.isBNRealShow = false;
  posBnCurr = -1;
  IronSource::Agent().destroyBanner();
}

}  // namespace rodove::sdk
