#include "sdk/ads/networks/admob/ads_admob_my.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "sdk/ads/ads_helper_hooks.hpp"
#include "sdk/ads/ads_process_cb.hpp"
#include "sdk/ads/networks/admob/admob_ladders.hpp"
#include "sdk/ads/networks/admob/admob_show_steps.hpp"
#include "sdk/ads/networks/admob/ads_admob_my_bridge.hpp"
#include "sdk/core/app_config.hpp"

namespace rodove::sdk {
namespace {

using admob_steps::hear;

// The ladders are built only for this network type; a scene giving another keeps them empty.
constexpr int kAdmobType = 0;

}  // namespace

AdsAdmobMy::AdsAdmobMy() {
  adsType = kAdmobType;
  android_bn_id = AppConfig::AdmobBannerId;
  android_bncl_id = AppConfig::AdmobBannerClId;
  android_full_id = AppConfig::AdmobFullId;
  android_gift_id = AppConfig::AdmobGiftId;
}

AdsBase* AdsAdmobMy::CreateInScene(engine::Scene& scene) {
  return &admob_steps::createWithBridge<AdsAdmobMyBridge, AdsAdmobMy>(scene, "AdsAdmobMy");
}

void AdsAdmobMy::AdsAwake() {
  isEnable = true;
}

void AdsAdmobMy::InitAds() {
  if (isdoinit) {
    isdoinit = false;
    buildLadders();
  }
  if (AdsAdmobMyBridge* bridge = AdsAdmobMyBridge::Instance()) bridge->Initialize();
  isEnable = true;
}

void AdsAdmobMy::start() {
  using B = AdsAdmobMyBridge;
  unsubscribe_ = {
      hear(B::onInterstitialLoaded, [this] { OnInterstitialLoadedEvent(); }),
      hear(B::onInterstitialLoadFail,
           [this](const std::string& err) { OnInterstitialFailedEvent(err); }),
      hear(B::onInterstitialShowed, [this] { OnInterstitialDisplayedEvent(); }),
      hear(B::onInterstitialFailedToShow,
           [this](const std::string& err) { onInterstitialFailedToShow(err); }),
      hear(B::onInterstitialDismissed, [this] { OnInterstitialDismissedEvent(); }),
      hear(B::onInterstitialPaid,
           [this](int precision, const std::string& currency, std::int64_t micros) {
             OnInterstitialAdPaidEvent(precision, currency, micros);
           }),
      hear(B::onRewardLoaded, [this] { OnRewardedAdLoadedEvent(); }),
      hear(B::onRewardLoadFail, [this](const std::string& err) { OnRewardedAdFailedEvent(err); }),
      hear(B::onRewardFailedToShow,
           [this](const std::string& err) { OnRewardedAdFailedToDisplayEvent(err); }),
      hear(B::onRewardShowed, [this] { OnRewardedAdDisplayedEvent(); }),
      hear(B::onRewardDismissed, [this] { OnRewardedAdDismissedEvent(); }),
      hear(B::onRewardReward, [this] { OnRewardedAdReceivedRewardEvent(); }),
      hear(B::onRewardPaid,
           [this](int precision, const std::string& currency, std::int64_t micros) {
             OnRewardedAdPaidEvent(precision, currency, micros);
           }),
  };
  hearBanners();
  if (B* bridge = B::Instance()) bridge->setTestDevices(AppConfig::AdmobTestDevices);
}

void AdsAdmobMy::onDisable() {
  if (isDestroyed()) stopHearing();
}

void AdsAdmobMy::onDestroy() {
  stopHearing();
}

void AdsAdmobMy::stopHearing() {
  for (const auto& stop : unsubscribe_) stop();
  unsubscribe_.clear();
}

// Ladders.

void AdsAdmobMy::buildLadders() {
  if (adsType != kAdmobType || !advhelper) return;
  const ObjectAdsCf& cf = advhelper->currConfig;
  admob_ladders::buildGroups(listBannerGroup, cf.stepFloorGrECPMBanner, &cf.idxHighPriorityBanner,
                             &bannerId, "stepFloorECPMBanner");
  admob_ladders::buildGroups(listBannerClGroup, cf.stepFloorGrECPMBannerCollapse, nullptr,
                             &bannerCollapseId, "stepFloorECPMBannerCollapse");
  admob_ladders::buildGroups(listBannerRectGroup, cf.stepFloorGrECPMBannerRect, nullptr, nullptr,
                             "stepFloorECPMBannerRect");
  buildFullLadder();
  buildGiftLadder();
}

void AdsAdmobMy::buildFullLadder() {
  if (adsType != kAdmobType || !advhelper) return;
  const ObjectAdsCf& cf = advhelper->currConfig;
  admob_ladders::buildFloors(listFullEcpm, cf.stepFloorECPMFull, cf.idxHighPriorityFull, fullId,
                             "stepFloorECPMFull");
}

void AdsAdmobMy::buildGiftLadder() {
  if (adsType != kAdmobType || !advhelper) return;
  const ObjectAdsCf& cf = advhelper->currConfig;
  admob_ladders::buildFloors(listGiftEcpm, cf.stepFloorECPMGift, cf.idxHighPriorityGift, giftId,
                             "stepFloorECPMGift");
}

void AdsAdmobMy::checkFloorInitRemote() {
  if (!advhelper) return;
  const ObjectAdsCf& cf = advhelper->currConfig;
  bnnmisnew = admob_ladders::groupsChanged(listBannerGroup, cf.stepFloorGrECPMBanner);
  bnclisnew = admob_ladders::groupsChanged(listBannerClGroup, cf.stepFloorGrECPMBannerCollapse);
  bnrectisnew = admob_ladders::groupsChanged(listBannerRectGroup, cf.stepFloorGrECPMBannerRect);
  fullisnew = admob_ladders::floorsChanged(listFullEcpm, cf.stepFloorECPMFull);
  giftisnew = admob_ladders::floorsChanged(listGiftEcpm, cf.stepFloorECPMGift);
  if (adsType != kAdmobType) return;
  if (bnnmisnew) {
    admob_ladders::buildGroups(listBannerGroup, cf.stepFloorGrECPMBanner, &cf.idxHighPriorityBanner,
                               &bannerId, "stepFloorECPMBanner");
  }
  if (bnclisnew) {
    admob_ladders::buildGroups(listBannerClGroup, cf.stepFloorGrECPMBannerCollapse, nullptr,
                               &bannerCollapseId, "stepFloorECPMBannerCollapse");
  }
  if (bnrectisnew) {
    admob_ladders::buildGroups(listBannerRectGroup, cf.stepFloorGrECPMBannerRect, nullptr, nullptr,
                               "stepFloorECPMBannerRect");
  }
  if (fullisnew) buildFullLadder();
  if (giftisnew) buildGiftLadder();
}

// Shared steps.

void AdsAdmobMy::later(float seconds, void (AdsAdmobMy::*step)()) {
  AdsProcessCB::Enqueue(
      [self = handleAs<AdsAdmobMy>(), step] {
        if (AdsAdmobMy* adapter = self.get()) (adapter->*step)();
      },
      seconds);
}

}  // namespace rodove::sdk
