#include "sdk/ads/networks/admob_legacy/ads_admob.hpp"

#include <exception>

#include <fmt/format.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/statics.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/ads/networks/admob_legacy/admob_legacy_ladders.hpp"
#include "sdk/core/prefs/prefs_key.hpp"

namespace rodove::sdk {

std::string AdsAdmob::stepFloorECPMNative;

namespace {

namespace ladders = admob_legacy_ladders;

const bool kResetRegistered =
    engine::Statics::onReset([] { AdsAdmob::stepFloorECPMNative.clear(); });

// The native floors remote configuration stored.
const PrefsKey<std::string> kNativeFloor{"cf_admob_floor_native_id", ""};
// Whether a hidden collapsible banner is destroyed rather than hidden.
const PrefsKey<int> kCloseCollapseBanner{"cf_close_bncl", 0};

// The report every load and banner show of the adapter ends in.
void fail(const AdCallBack& cb) {
  if (cb) cb(AD_State::AD_LOAD_FAIL);
}

// Takes the callback out of its field before reporting, so that a load made from inside the
// callback keeps its own.
void failStored(AdCallBack& stored) {
  AdCallBack cb = std::move(stored);
  stored = nullptr;
  fail(cb);
}

// Whether the current group of `ladder` has a floor to load.
bool hasFloor(const ListAdsGroup& ladder) {
  return ladder.idxList >= 0 && ladder.idxList < static_cast<int>(ladder.list.size()) &&
         !ladder.list[static_cast<std::size_t>(ladder.idxList)].list.empty();
}

const ObjectAdsCf& configOf(const AdsHelperHooks* helper) {
  static const ObjectAdsCf none{"default"};
  return helper ? helper->currConfig : none;
}

}  // namespace

AdsAdmob::AdsAdmob() {
  adsType = AdsHelper::kAdmob;
}

AdsAdmob& AdsAdmob::CreateInScene(engine::Scene& scene) {
  engine::GameObject& object = scene.create("AdsAdmob");
  scene.keepAcrossLoads(object);
  return object.add<AdsAdmob>();
}

std::string AdsAdmob::logName() const {
  return "ads admob" + std::to_string(adsType);
}

void AdsAdmob::InitAds() {
  initBanner();
  initNative();
  initFull();
  initGift();
}

void AdsAdmob::loadBanner(AdCallBack cb) {
  cbBanner = std::move(cb);
  engine::logDebug(
      logName() + (hasFloor(listBannerGroup) ? " tryLoadBanner not enable" : " loadBanner not id"));
  tryLoadBanner();
}

void AdsAdmob::tryLoadBanner() {
  failStored(cbBanner);
}

bool AdsAdmob::showBanner(int pos, int width, AdCallBack cb, float /*dxCenter*/, bool /*highP*/) {
  if (!listBannerGroup.list.empty()) {
    bannerInfo.posBanner = pos;
    bannerInfo.isBNShow = true;
    bnWidth = width;
  }
  fail(cb);
  return false;
}

void AdsAdmob::hideBanner() {
  bannerInfo.isBNShow = false;
}

void AdsAdmob::loadCollapseBanner(AdCallBack cb) {
  cbBannerCollapse = std::move(cb);
  engine::logDebug(logName() + (hasFloor(listBannerClGroup) ? " tryLoadCollapseBanner not enable"
                                                            : " loadCollapseBanner not id"));
  tryLoadCollapseBanner();
}

void AdsAdmob::tryLoadCollapseBanner() {
  failStored(cbBannerCollapse);
}

bool AdsAdmob::showCollapseBanner(const std::string& /*placement*/, int pos, int width,
                                  float dxCenter, AdCallBack cb) {
  if (!listBannerClGroup.list.empty()) {
    bannerClInfo.posBanner = pos;
    bannerClInfo.isBNShow = true;
    bnClWidth = width;
    bnClDxcenter = dxCenter;
  }
  fail(cb);
  return false;
}

void AdsAdmob::hideCollapseBanner() {
  engine::logDebug(logName() + (kCloseCollapseBanner.get() != 0 ? " hideCollapseBanner call destroy"
                                                                : " hideCollapseBanner call hide"));
  bannerClInfo.isBNShow = false;
}

void AdsAdmob::loadRectBanner(AdCallBack cb) {
  cbBannerRect = std::move(cb);
  engine::logDebug(logName() + (hasFloor(listBannerRectGroup) ? " tryLoadRectBanner not enable"
                                                              : " loadRectBanner not id"));
  tryLoadRectBanner();
}

void AdsAdmob::tryLoadRectBanner() {
  failStored(cbBannerRect);
}

bool AdsAdmob::showRectBanner(int pos, float width, float /*dxCenter*/, float /*dyVertical*/,
                              AdCallBack cb) {
  if (!listBannerRectGroup.list.empty()) {
    bannerRectInfo.posBanner = pos;
    bannerRectInfo.isBNShow = true;
    bnRectWidth = width;
  }
  fail(cb);
  return false;
}

bool AdsAdmob::showNative(engine::GameObject* /*obAds*/, AdCallBack cb) {
  fail(cb);
  return false;
}

void AdsAdmob::loadFull(AdCallBack cb) {
  cbFullLoad = std::move(cb);
  FullTryLoad = 0;
  listFullEcpm.idxCurrEcpm = 0;
  if (listFullEcpm.list.empty()) engine::logDebug(logName() + " loadFull not id");
  tryLoadFull();
}

void AdsAdmob::tryLoadFull() {
  failStored(cbFullLoad);
}

bool AdsAdmob::showFull(AdCallBack /*cb*/) {
  cbFullShow = nullptr;
  return false;
}

void AdsAdmob::loadGift(AdCallBack cb) {
  cbGiftLoad = std::move(cb);
  GiftTryLoad = 0;
  listGiftEcpm.idxCurrEcpm = 0;
  if (listGiftEcpm.list.empty()) engine::logDebug(logName() + " tryloadGift not id");
  tryloadGift();
}

void AdsAdmob::tryloadGift() {
  failStored(cbGiftLoad);
}

bool AdsAdmob::showGift(AdCallBack /*cb*/) {
  cbGiftShow = nullptr;
  return false;
}

void AdsAdmob::initBanner() {
  if (adsType != AdsHelper::kAdmob) {
    ladders::buildSingleGroup(listBannerGroup, bannerId);
    ladders::buildSingleGroup(listBannerClGroup, bannerCollapseId);
    listBannerRectGroup.list.clear();
    listBannerRectGroup.idxList = 0;
    return;
  }
  if (bannerInfo.isBNLoading || bannerClInfo.isBNLoading) {
    engine::logDebug("mysdk: " + logName() + " initBanner waitReinitBanner isprocessing");
    waitReinitBanner = true;
    return;
  }
  const ObjectAdsCf& config = configOf(advhelper);
  try {
    listBannerGroup.idxHighPriority = config.idxHighPriorityBanner;
    engine::logDebug(logName() + " stepFloorECPMBanner=" + config.stepFloorGrECPMBanner);
    ladders::buildGroups(listBannerGroup, config.stepFloorGrECPMBanner,
                         config.idxHighPriorityBanner, &bannerId);
  } catch (const std::exception& e) {
    engine::logError("mysdk: " + logName() + " initBanner ex=" + e.what());
  }
  constexpr int kNoHighPriority = -1;
  try {
    engine::logDebug(logName() +
                     " stepFloorECPMBannerCollapse=" + config.stepFloorGrECPMBannerCollapse);
    ladders::buildGroups(listBannerClGroup, config.stepFloorGrECPMBannerCollapse, kNoHighPriority,
                         &bannerCollapseId);
  } catch (const std::exception& e) {
    engine::logError("mysdk: " + logName() + " initBanner collapse ex=" + e.what());
  }
  try {
    engine::logDebug(logName() + " stepFloorECPMBannerRect=" + config.stepFloorGrECPMBannerRect);
    ladders::buildGroups(listBannerRectGroup, config.stepFloorGrECPMBannerRect, kNoHighPriority,
                         nullptr);
  } catch (const std::exception& e) {
    engine::logError("mysdk: " + logName() + " initBanner collapse ex=" + e.what());
  }
}

void AdsAdmob::initNative() {
  listNativeEcpm.list.clear();
  if (adsType == AdsHelper::kAdmob) {
    try {
      stepFloorECPMNative = kNativeFloor.get();
      engine::logDebug(logName() + " stepFloorECPMNative=" + stepFloorECPMNative);
      for (std::string& id : ladders::adUnits(stepFloorECPMNative)) {
        listNativeEcpm.list.emplace_back(std::move(id));
      }
    } catch (const std::exception& e) {
      engine::logError("mysdk: " + logName() + " initBanner ex=" + e.what());
    }
  }
  const std::string trimmed = [this] {
    const auto first = nativeId.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return std::string();
    return nativeId.substr(first, nativeId.find_last_not_of(" \t\r\n") - first + 1);
  }();
  if (ladders::holdsAdUnit(trimmed)) listNativeEcpm.list.emplace_back(trimmed);
  listNativeEcpm.idxCurrEcpm = 0;
}

namespace {

// initFull and initGift: `kind` is "Full" or "Gift" in the log texts.
void buildFullScreenLadder(ListAdsECPM& ladder, bool primary, const std::string& name,
                           const char* kind, const std::string& remote, int idxHighPriority,
                           const std::string& defaultId) {
  ladder.list.clear();
  ladder.idxCurrEcpm = 0;
  if (!primary) {
    ladder.idxHighPriority = -1;
    if (ladders::holdsAdUnit(defaultId)) ladder.list.emplace_back(defaultId);
    return;
  }
  ladder.idxHighPriority = idxHighPriority;
  try {
    engine::logDebug(fmt::format("{0} stepFloorECPM{1}={2}", name, kind, remote));
    for (std::string& id : ladders::adUnits(remote)) ladder.list.emplace_back(std::move(id));
  } catch (const std::exception& e) {
    engine::logError(fmt::format("mysdk: {0} init{1} ex={2}", name, kind, e.what()));
  }
  // The default closes the ladder whatever its form.
  ladder.list.emplace_back(defaultId);
  engine::logDebug(fmt::format("{0} stepFloorECPM{1} count={2}", name, kind, ladder.list.size()));
}

}  // namespace

void AdsAdmob::initFull() {
  const ObjectAdsCf& config = configOf(advhelper);
  buildFullScreenLadder(listFullEcpm, adsType == AdsHelper::kAdmob, logName(), "Full",
                        config.stepFloorECPMFull, config.idxHighPriorityFull, fullId);
}

void AdsAdmob::initGift() {
  const ObjectAdsCf& config = configOf(advhelper);
  buildFullScreenLadder(listGiftEcpm, adsType == AdsHelper::kAdmob, logName(), "Gift",
                        config.stepFloorECPMGift, config.idxHighPriorityGift, giftId);
}

}  // namespace rodove::sdk
