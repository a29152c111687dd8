#include "sdk/ads/networks/mytarget/ads_my_target.hpp"

#include <fmt/format.h>
#include <exception>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/ads/ads_helper_hooks.hpp"
#include "sdk/ads/ads_process_cb.hpp"
#include "sdk/ads/networks/mytarget/ads_my_target_bridge.hpp"

namespace rodove::sdk {
namespace {

void log(const std::string& text) {
  engine::logDebug("mysdk: " + text);
}

// Empty parts stay floors of their own: "a;;b" is three floors, the middle one without an id.
void appendParts(std::vector<AdsECPM>& floors, const std::string& config) {
  std::size_t from = 0;
  for (std::size_t at = config.find(';'); at != std::string::npos; at = config.find(';', from)) {
    floors.emplace_back(config.substr(from, at - from));
    from = at + 1;
  }
  floors.emplace_back(config.substr(from));
}

// Empties `ladder` and fills it with the floors of `config` and then `defaultId`.
void buildLadder(ListAdsECPM& ladder, const std::string* config, const std::string& defaultId,
                 const std::string& format) {
  ladder.list.clear();
  try {
    if (!config) throw std::runtime_error("no ads configuration");
    log("ads mytarget stepFloorECPM" + format + "=" + *config);
    if (!config->empty()) appendParts(ladder.list, *config);
  } catch (const std::exception& e) {
    log("mytarget init" + format + " ex=" + e.what());
  }
  ladder.list.emplace_back(defaultId);
  ladder.idxCurrEcpm = 0;
  log("ads mytarget stepFloorECPM" + format + " count=" + std::to_string(ladder.list.size()));
}

int floorCount(const ListAdsECPM& ladder) {
  return static_cast<int>(ladder.list.size());
}

}  // namespace

AdsBase* AdsMyTarget::create(engine::Scene& scene) {
  if (!AdsMyTargetBridge::Instance()) {
    engine::GameObject& object = scene.create(AdsMyTargetBridge::kObjectName);
    object.add<AdsMyTargetBridge>();
    scene.keepAcrossLoads(object);
  }
  return &scene.create("AdsMyTarget").add<AdsMyTarget>();
}

AdsMyTarget::AdsMyTarget() {
  adsType = AdsHelper::kMyTarget;
  adsFullSubType = AdsHelper::kMyTarget;
}

void AdsMyTarget::AdsAwake() {
  isEnable = true;
}

void AdsMyTarget::start() {
  if (!advhelper) return;
  initBanner();
  initFull();
  initGift();
  __isInit = true;
  subscribe();
}

void AdsMyTarget::onDestroy() {
  if (!__isInit) return;
  __isInit = false;
  unsubscribe();
}

void AdsMyTarget::subscribe() {
  auto on = [this](auto& event, auto handler) {
    const engine::EventToken token = event.subscribe(handler);
    unsubscribers_.push_back([&event, token] { event.unsubscribe(token); });
  };
  using B = AdsMyTargetBridge;
  const auto dropPaid = [](int, const std::string&, std::int64_t) {};
  on(B::onBNLoaded, [this] { onBannerLoaded(); });
  on(B::onBNLoadFail, [this](const std::string& err) { onBannerLoadFail(err); });
  on(B::onBNPaid, dropPaid);
  on(B::onInterstitialLoaded, [this] { onFullLoaded(); });
  on(B::onInterstitialLoadFail, [this](const std::string& err) { onFullLoadFail(err); });
  on(B::onInterstitialShowed, [this] { onFullShowed(); });
  on(B::onInterstitialFailedToShow, [this](const std::string& err) { onFullFailedToShow(err); });
  on(B::onInterstitialDismissed, [this] { onFullDismissed(); });
  on(B::onInterstitialPaid, dropPaid);
  on(B::onRewardLoaded, [this] { onGiftLoaded(); });
  on(B::onRewardLoadFail, [this](const std::string& err) { onGiftLoadFail(err); });
  on(B::onRewardFailedToShow, [this](const std::string& err) { onGiftFailedToShow(err); });
  on(B::onRewardShowed, [this] { onGiftShowed(); });
  on(B::onRewardDismissed, [this] { onGiftDismissed(); });
  on(B::onRewardReward, [this] { onGiftReward(); });
  on(B::onRewardPaid, dropPaid);
}

void AdsMyTarget::unsubscribe() {
  for (const auto& remove : unsubscribers_) remove();
  unsubscribers_.clear();
}

void AdsMyTarget::InitAds() {
  if (AdsMyTargetBridge* b = bridge("Initialize")) b->Initialize();
  isEnable = true;
}

AdsMyTargetBridge* AdsMyTarget::bridge(const char* what) {
  AdsMyTargetBridge* b = AdsMyTargetBridge::Instance();
  if (!b)
    log(std::string("ads mytarget ") + what + " not sent: the myTarget bridge does not exist");
  return b;
}

void AdsMyTarget::queue(std::function<void()> action, float seconds) {
  std::weak_ptr<int> alive = life_;
  auto guarded = [alive, action = std::move(action)] {
    if (!alive.expired()) action();
  };
  if (seconds > 0.0f) {
    AdsProcessCB::Enqueue(std::move(guarded), seconds);
  } else {
    AdsProcessCB::Enqueue(std::move(guarded));
  }
}

void AdsMyTarget::report(AdCallBack& slot, AD_State state) {
  AdCallBack cb = std::move(slot);
  slot = nullptr;
  if (cb) cb(state);
}

void AdsMyTarget::initBanner() {
  buildLadder(listBannerEcpm,
              advhelper ? &advhelper->currConfig.mytargetStepFloorECPMBanner : nullptr, bannerId,
              "Banner");
}

void AdsMyTarget::initFull() {
  buildLadder(listFullEcpm, advhelper ? &advhelper->currConfig.mytargetStepFloorECPMFull : nullptr,
              fullId, "Full");
}

void AdsMyTarget::initGift() {
  buildLadder(listGiftEcpm, advhelper ? &advhelper->currConfig.mytargetStepFloorECPMGift : nullptr,
              giftId, "Gift");
}

// Banner.

bool AdsMyTarget::showBanner(int pos, int width, AdCallBack cb, float dxCenter, bool /*highP*/) {
  if (!bannerInfo.isBNLoading) listBannerEcpm.idxCurrEcpm = 0;
  log(fmt::format("ads mytarget showBanner pos={}, dxCenter={}, idxCurrEcpm={}, countecpm={}", pos,
                  dxCenter, listBannerEcpm.idxCurrEcpm, floorCount(listBannerEcpm)));
  bannerInfo.isBNShow = true;
  bannerInfo.posBanner = pos;
  bnWidth = width;
  _membnDxCenter = dxCenter;
  if (bannerInfo.isBNLoading) {
    log(fmt::format("ads mytarget showBanner isprocess show dxCenter={}", dxCenter));
    if (AdsMyTargetBridge* b = bridge("setBannerPos")) b->setBannerPos(pos, width, dxCenter);
    return false;
  }
  for (int idx = 0; idx < floorCount(listBannerEcpm); ++idx) {
    const AdsECPM& floor = listBannerEcpm.list[idx];
    if (!floor.isLoaded) continue;
    AdsMyTargetBridge* b = bridge("showBanner");
    if (!b) return false;
    bannerInfo.isBNRealShow = true;
    log(fmt::format("ads mytarget showBanner show pre loaded adsid={}, idx={}, dxCenter={}",
                    floor.adsid, idx, dxCenter));
    const auto orien = advhelper ? advhelper->bnOrien : App_Open_ad_Orien::Orien_Portraid;
    b->showBanner(floor.adsid, bannerInfo.posBanner, width, static_cast<int>(orien), false,
                  dxCenter);
    // Reported twice, after the command and again on the way out, as the plugin's callers
    // have always heard it.
    if (cb) cb(AD_State::AD_SHOW);
    if (cb) cb(AD_State::AD_SHOW);
    return true;
  }
  loadBanner(std::move(cb));
  return false;
}

void AdsMyTarget::loadBanner(AdCallBack cb) {
  log("ads mytarget loadBanner");
  cbBanner = std::move(cb);
  if (bannerInfo.isBNLoading) {
    log("ads mytarget loadBanner isProcessShow");
    return;
  }
  BNTryLoad = 0;
  listBannerEcpm.idxCurrEcpm = 0;
  tryLoadBanner();
}

void AdsMyTarget::tryLoadBanner() {
  if (listBannerEcpm.list.empty()) {
    if (cbBanner) {
      log("ads mytarget tryLoadBanner not id");
      report(cbBanner, AD_State::AD_LOAD_FAIL);
    }
    return;
  }
  const int idx = listBannerEcpm.idxCurrEcpm;
  const std::string id = listBannerEcpm.list[idx].adsid;
  log(fmt::format("ads mytarget tryLoadBanner = {}, idxCurrEcpm={}", id, idx));
  bannerInfo.isBNLoading = true;
  bannerInfo.isBNloaded = false;
  AdsMyTargetBridge* b = id.empty() ? nullptr : bridge("showBanner");
  if (!b) {
    // Nothing to ask the plugin for: the floor fails as a refused load would.
    onBannerLoadFail(id.empty() ? "the floor has no ad-unit id" : "no myTarget bridge");
    return;
  }
  const auto orien = advhelper ? advhelper->bnOrien : App_Open_ad_Orien::Orien_Portraid;
  b->showBanner(id, bannerInfo.posBanner, bnWidth, static_cast<int>(orien), false, _membnDxCenter);
  log(fmt::format("ads mytarget tryLoadBanner1 _membnDxCenter={}", _membnDxCenter));
}

void AdsMyTarget::onBannerLoaded() {
  if (bannerInfo.isBNLoading && listBannerEcpm.idxCurrEcpm < floorCount(listBannerEcpm)) {
    listBannerEcpm.list[listBannerEcpm.idxCurrEcpm].isLoaded = true;
  }
  bannerInfo.isBNLoading = false;
  bannerInfo.isBNloaded = true;
  BNTryLoad = 0;
  report(cbBanner, AD_State::AD_LOAD_OK);
  if (advhelper) advhelper->onBannerLoadOk(adsType);
}

void AdsMyTarget::onBannerLoadFail(const std::string& err) {
  log(fmt::format("ads mytarget OnBannerAdLoadFailedEvent={}, isProcessShow={}", err,
                  bannerInfo.isBNLoading));
  if (!bannerInfo.isBNLoading) return;
  ListAdsECPM& ladder = listBannerEcpm;
  if (ladder.idxCurrEcpm < floorCount(ladder) - 1) {
    ++ladder.idxCurrEcpm;
    if (!ladder.list[ladder.idxCurrEcpm].isLoaded) {
      tryLoadBanner();
      return;
    }
    ladder.idxCurrEcpm = 0;
    bannerInfo.isBNLoading = false;
    queue([this] {
      report(cbBanner, AD_State::AD_LOAD_OK);
      if (advhelper) advhelper->onBannerLoadOk(adsType);
    });
    return;
  }
  ladder.idxCurrEcpm = 0;
  bannerInfo.isBNLoading = false;
  queue([this] {
    report(cbBanner, AD_State::AD_LOAD_FAIL);
    if (advhelper) advhelper->onBannerLoadFail(adsType);
  });
}

void AdsMyTarget::hideBanner() {
  log("ads mytarget hideBanner");
  bannerInfo.isBNShow = false;
  bannerInfo.isBNRealShow = false;
  if (AdsMyTargetBridge* b = bridge("hideBanner")) b->hideBanner();
}

void AdsMyTarget::destroyBanner() {
  bannerInfo.isBNLoading = false;
  bannerInfo.isBNloaded = false;
  bannerInfo.isBNRealShow = false;
  // The plugin has no destroy command.
  if (AdsMyTargetBridge* b = bridge("hideBanner")) b->hideBanner();
}

// Interstitial.

void AdsMyTarget::loadFull(AdCallBack cb) {
  log("ads mytarget loadFull type=" + std::to_string(adsType));
  cbFullLoad = std::move(cb);
  if (isFullLoading || isFullLoaded) {
    log("ads mytarget loadFull isloading or isloaded");
    return;
  }
  FullTryLoad = 0;
  listFullEcpm.idxCurrEcpm = 0;
  tryLoadFull();
}

void AdsMyTarget::tryLoadFull() {
  if (listFullEcpm.list.empty()) {
    if (cbFullLoad) {
      log("ads mytarget tryLoadFull not enable");
      report(cbFullLoad, AD_State::AD_LOAD_FAIL);
    }
    return;
  }
  if (listFullEcpm.idxCurrEcpm >= floorCount(listFullEcpm)) listFullEcpm.idxCurrEcpm = 0;
  if (FullTryLoad >= toTryLoad) {
    report(cbFullLoad, AD_State::AD_LOAD_FAIL);
    return;
  }
  const std::string id = listFullEcpm.list[listFullEcpm.idxCurrEcpm].adsid;
  isFullLoading = true;
  isFullLoaded = false;
  AdsMyTargetBridge* b = id.empty() ? nullptr : bridge("loadFull");
  if (!b) {
    // Nothing to ask the plugin for: the floor fails as a refused load would.
    onFullLoadFail(id.empty() ? "the floor has no ad-unit id" : "no myTarget bridge");
    return;
  }
  b->loadFull(id);
}

void AdsMyTarget::onFullLoaded() {
  FullTryLoad = 0;
  isFullLoading = false;
  isFullLoaded = true;
  report(cbFullLoad, AD_State::AD_LOAD_OK);
}

void AdsMyTarget::onFullLoadFail(const std::string& err) {
  log("ads mytarget onFullLoadFail err=" + err);
  isFullLoading = false;
  isFullLoaded = false;
  if (listFullEcpm.idxCurrEcpm < floorCount(listFullEcpm) - 1) {
    ++listFullEcpm.idxCurrEcpm;
    tryLoadFull();
    return;
  }
  queue(
      [this] {
        ++FullTryLoad;
        tryLoadFull();
      },
      1.0f);
}

int AdsMyTarget::getFullLoaded() {
  log(std::string("ads mytarget getFullLoaded isFullLoaded=") + (isFullLoaded ? "True" : "False"));
  return isFullLoaded ? 1 : 0;
}

void AdsMyTarget::clearCurrFull() {
  if (getFullLoaded() != 1) return;
  if (AdsMyTargetBridge* b = bridge("clearCurrFull")) b->clearCurrFull();
  isFullLoaded = false;
}

bool AdsMyTarget::showFull(AdCallBack cb) {
  const std::string line = "ads mytarget showFull type=" + std::to_string(adsType);
  log(line);
  cbFullShow = nullptr;
  if (getFullLoaded() == 0) return false;
  log(line);
  AdsMyTargetBridge* b = bridge("showFull");
  if (!b) return false;
  FullTryLoad = 0;
  cbFullShow = std::move(cb);
  if (!b->showFull()) {
    // The plugin showed nothing, so no show callback follows; the ad stays for a later show.
    log("ads mytarget showFull the plugin showed nothing");
    cbFullShow = nullptr;
    return false;
  }
  return true;
}

void AdsMyTarget::onFullShowed() {
  if (AdCallBack cb = cbFullShow) queue([cb] { cb(AD_State::AD_SHOW); });
}

void AdsMyTarget::onFullFailedToShow(const std::string& err) {
  log("ads mytarget onFullFailedToShow err=" + err);
  isFullLoading = false;
  isFullLoaded = false;
  if (AdCallBack cb = cbFullShow) queue([cb] { cb(AD_State::AD_SHOW_FAIL); });
  onFullClose();
}

void AdsMyTarget::onFullDismissed() {
  isFullLoading = false;
  isFullLoaded = false;
  if (AdCallBack cb = cbFullShow) queue([cb] { cb(AD_State::AD_CLOSE); });
  onFullClose();
  FullTryLoad = 0;
  cbFullShow = nullptr;
}

// Rewarded.

void AdsMyTarget::loadGift(AdCallBack cb) {
  log("ads mytarget loadGift");
  cbGiftLoad = std::move(cb);
  if (isGiftLoading || isGiftLoaded) {
    log(fmt::format("ads mytarget loadGift isloading={} or isloaded={}", isGiftLoading,
                    isGiftLoaded));
    return;
  }
  GiftTryLoad = 0;
  listGiftEcpm.idxCurrEcpm = 0;
  tryloadGift();
}

void AdsMyTarget::tryloadGift() {
  if (listGiftEcpm.list.empty()) {
    if (cbGiftLoad) {
      log("ads mytarget tryloadGift not enable");
      report(cbGiftLoad, AD_State::AD_LOAD_FAIL);
    }
    return;
  }
  if (GiftTryLoad >= toTryLoad) {
    report(cbGiftLoad, AD_State::AD_LOAD_FAIL);
    return;
  }
  const std::string id = listGiftEcpm.list[listGiftEcpm.idxCurrEcpm].adsid;
  isGiftLoading = true;
  isGiftLoaded = false;
  AdsMyTargetBridge* b = id.empty() ? nullptr : bridge("loadGift");
  if (!b) {
    // Nothing to ask the plugin for: the floor fails as a refused load would.
    onGiftLoadFail(id.empty() ? "the floor has no ad-unit id" : "no myTarget bridge");
    return;
  }
  b->loadGift(id);
}

void AdsMyTarget::onGiftLoaded() {
  GiftTryLoad = 0;
  isGiftLoading = false;
  isGiftLoaded = true;
  report(cbGiftLoad, AD_State::AD_LOAD_OK);
}

void AdsMyTarget::onGiftLoadFail(const std::string& err) {
  log("ads mytarget onGiftLoadFail err=" + err);
  isGiftLoading = false;
  isGiftLoaded = false;
  if (listGiftEcpm.idxCurrEcpm < floorCount(listGiftEcpm) - 1) {
    ++listGiftEcpm.idxCurrEcpm;
    tryloadGift();
    return;
  }
  queue(
      [this] {
        ++GiftTryLoad;
        tryloadGift();
      },
      1.0f);
}

int AdsMyTarget::getGiftLoaded() {
  return isGiftLoaded ? 1 : 0;
}

void AdsMyTarget::clearCurrGift() {
  if (getGiftLoaded() != 1) return;
  if (AdsMyTargetBridge* b = bridge("clearCurrGift")) b->clearCurrGift();
  isGiftLoaded = false;
}

bool AdsMyTarget::showGift(AdCallBack cb) {
  log("ads mytarget showGift");
  cbGiftShow = nullptr;
  if (getGiftLoaded() == 0) return false;
  AdsMyTargetBridge* b = bridge("showGift");
  if (!b) return false;
  cbGiftShow = std::move(cb);
  if (!b->showGift()) {
    // The plugin showed nothing, so no show callback follows; the ad stays for a later show.
    log("ads mytarget showGift the plugin showed nothing");
    cbGiftShow = nullptr;
    return false;
  }
  return true;
}

void AdsMyTarget::onGiftShowed() {
  GiftTryLoad = 0;
  if (AdCallBack cb = cbGiftShow) queue([cb] { cb(AD_State::AD_SHOW); });
}

void AdsMyTarget::onGiftReward() {
  isRewardCom = true;
}

void AdsMyTarget::onGiftFailedToShow(const std::string& err) {
  log("ads mytarget onGiftFailedToShow err=" + err);
  isGiftLoading = false;
  isGiftLoaded = false;
  if (AdCallBack cb = cbGiftShow) {
    queue([cb] {
      cb(AD_State::AD_REWARD_FAIL);
      cb(AD_State::AD_SHOW_FAIL);
    });
  }
  onGiftClose();
}

void AdsMyTarget::onGiftDismissed() {
  isGiftLoading = false;
  isGiftLoaded = false;
  if (AdCallBack cb = cbGiftShow) {
    const AD_State reward = isRewardCom ? AD_State::AD_REWARD_OK : AD_State::AD_REWARD_FAIL;
    queue([cb, reward] {
      cb(reward);
      cb(AD_State::AD_CLOSE);
    });
  }
  onGiftClose();
  isRewardCom = false;
  GiftTryLoad = 0;
  cbGiftShow = nullptr;
}

}  // namespace rodove::sdk
