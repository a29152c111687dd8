#include "sdk/ads/networks/yandex/ads_my_yandex.hpp"

#include <exception>

#include <fmt/format.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/ads/networks/yandex/ads_my_yandex_bridge.hpp"

namespace rodove::sdk {
namespace {

// `kind` is "Banner", "Full" or "Gift" in the log texts.
void buildLadder(ListAdsECPM& ladder, const char* kind, const std::string& remote,
                 const std::string& defaultId) {
  ladder.list.clear();
  try {
    engine::logDebug(fmt::format("ads myYandex stepFloorECPM{0}={1}", kind, remote));
    if (!remote.empty()) {
      std::size_t from = 0;
      for (std::size_t at = remote.find(';'); at != std::string::npos;
           at = remote.find(';', from)) {
        ladder.list.emplace_back(remote.substr(from, at - from));
        from = at + 1;
      }
      ladder.list.emplace_back(remote.substr(from));
    }
  } catch (const std::exception& e) {
    engine::logError(fmt::format("mysdk: myYandex init{0} ex={1}", kind, e.what()));
  }
  ladder.list.emplace_back(defaultId);
  ladder.idxCurrEcpm = 0;
  engine::logDebug(
      fmt::format("ads myYandex stepFloorECPM{0} count={1}", kind, ladder.list.size()));
}

}  // namespace

AdsMyYandex::AdsMyYandex() : AdsShell(AdsHelper::kYandex, "ads myYandex") {}

AdsBase* AdsMyYandex::CreateInScene(engine::Scene& scene) {
  if (!AdsMyYandexBridge::Instance()) AdsMyYandexBridge::CreateInScene(scene);
  return &scene.create("AdsMyYandex").add<AdsMyYandex>();
}

bool AdsMyYandex::showBanner(int pos, int width, AdCallBack cb, float dxCenter, bool /*highP*/) {
  if (!bannerInfo.isBNLoading) listBannerEcpm.idxCurrEcpm = 0;
  engine::logDebug(
      fmt::format("ads myYandex showBanner pos={0}, dxCenter={1}, idxCurrEcpm={2}, "
                  "countecpm={3}",
                  pos, dxCenter, listBannerEcpm.idxCurrEcpm, listBannerEcpm.list.size()));
  bannerInfo.isBNShow = true;
  bannerInfo.posBanner = pos;
  bnWidth = width;
  _membnDxCenter = dxCenter;
  if (cb) {
    engine::logDebug("ads myYandex tryLoadBanner not enable");
    fail(cb);
  }
  return false;
}

void AdsMyYandex::hideBanner() {
  engine::logDebug("ads myYandex hideBanner");
  bannerInfo.isBNShow = false;
}

int AdsMyYandex::getFullLoaded() {
  engine::logDebug(fmt::format("ads myYandex getFullLoaded isFullLoaded={0}", isFullLoaded));
  return 0;
}

bool AdsMyYandex::showFull(AdCallBack cb) {
  engine::logDebug("ads myYandex showFull type=" + std::to_string(adsType));
  return AdsShell::showFull(std::move(cb));
}

bool AdsMyYandex::showGift(AdCallBack /*cb*/) {
  engine::logDebug("ads myYandex showGift");
  cbGiftShow = nullptr;
  return false;
}

void AdsMyYandex::initBanner() {
  if (advhelper)
    buildLadder(listBannerEcpm, "Banner", advhelper->currConfig.yandexStepFloorECPMBanner,
                bannerId);
}

void AdsMyYandex::initFull() {
  if (advhelper)
    buildLadder(listFullEcpm, "Full", advhelper->currConfig.yandexStepFloorECPMFull, fullId);
}

void AdsMyYandex::initGift() {
  if (advhelper)
    buildLadder(listGiftEcpm, "Gift", advhelper->currConfig.yandexStepFloorECPMGift, giftId);
}

}  // namespace rodove::sdk
