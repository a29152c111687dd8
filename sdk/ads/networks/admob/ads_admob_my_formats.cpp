#include "engine/core/log.hpp"
#include "sdk/ads/ads_process_cb.hpp"
#include "sdk/ads/networks/admob/admob_show_steps.hpp"
#include "sdk/ads/networks/admob/ads_admob_my.hpp"
#include "sdk/ads/networks/admob/ads_admob_my_bridge.hpp"
#include "sdk/ads/networks/admob/queued_answers.hpp"
#include "sdk/core/du_viviriv.hpp"

namespace rodove::sdk {
namespace {

using admob_answers::answerLoad;
using admob_answers::queueShow;

// What an interstitial floor's id must hold to be loaded.
constexpr const char* kAdUnitMark = "ca-app-pub";
// The last floor of a walk is tried again after this long, toTryLoad times in all.
constexpr float kRetryLastFloorSeconds = 1.0f;
// The paid events' ad format codes.
constexpr int kPaidFull = 1;
constexpr int kPaidGift = 2;

}  // namespace

AdsAdmobMy::Walk AdsAdmobMy::fullWalk() {
  return {listFullEcpm, fullisnew,     FullTryLoad,
          cbFullLoad,   isFullLoading, isFullLoaded,
          isFullHigh,   fullLoadedId_, &AdsAdmobMyBridge::loadFull,
          true};
}

AdsAdmobMy::Walk AdsAdmobMy::giftWalk() {
  return {listGiftEcpm, giftisnew,     GiftTryLoad,
          cbGiftLoad,   isGiftLoading, isGiftLoaded,
          isGiftHigh,   giftLoadedId_, &AdsAdmobMyBridge::loadGift,
          false};
}

int AdsAdmobMy::loadedLevel(const Walk& walk) {
  if (!walk.loaded) return 0;
  return walk.high && walk.ladder.idxHighPriority >= walk.ladder.idxCurrEcpm ? 2 : 1;
}

void AdsAdmobMy::startLoad(const Walk& walk, AdCallBack cb) {
  // The last caller's callback hears the outcome of the load in flight.
  walk.cbLoad = std::move(cb);
  if (walk.loading) return;
  if (walk.loaded) {
    answerLoad(walk.cbLoad, AD_State::AD_LOAD_OK);
    return;
  }
  walk.isnew = false;
  walk.tries = 0;
  walk.ladder.idxCurrEcpm = 0;
  tryLoad(walk);
}

void AdsAdmobMy::tryLoad(const Walk& walk) {
  walk.high = false;
  ListAdsECPM& ladder = walk.ladder;
  const int floors = static_cast<int>(ladder.list.size());
  const bool inside = ladder.idxCurrEcpm >= 0 && ladder.idxCurrEcpm < floors;
  if (!inside && walk.interstitial && floors > 0) ladder.idxCurrEcpm = 0;
  AdsAdmobMyBridge* bridge = AdsAdmobMyBridge::Instance();
  // No floor to load (an empty ladder, a rewarded floor index past a ladder rebuilt shorter,
  // no plugin): the walk ends as a failed one, so the facade's walk goes on.
  if (floors == 0 || (!inside && !walk.interstitial) || !bridge) {
    walk.loading = walk.loaded = false;
    answerLoad(walk.cbLoad, AD_State::AD_LOAD_FAIL);
    return;
  }
  const std::string& id = ladder.list[static_cast<std::size_t>(ladder.idxCurrEcpm)].adsid;
  walk.high = ladder.idxHighPriority >= ladder.idxCurrEcpm;
  if (walk.tries >= toTryLoad) {
    answerLoad(walk.cbLoad, AD_State::AD_LOAD_FAIL);
    return;
  }
  if (walk.interstitial && id.find(kAdUnitMark) == std::string::npos) {
    walk.loading = walk.loaded = false;
    answerLoad(walk.cbLoad, AD_State::AD_LOAD_FAIL);
    return;
  }
  walk.loading = true;
  walk.loaded = false;
  (bridge->*walk.send)(id);
}

void AdsAdmobMy::loaded(const Walk& walk) {
  walk.tries = 0;
  walk.loading = false;
  walk.loaded = true;
  walk.isnew = false;
  const ListAdsECPM& ladder = walk.ladder;
  if (ladder.idxCurrEcpm >= 0 && ladder.idxCurrEcpm < static_cast<int>(ladder.list.size())) {
    walk.loadedId = ladder.list[static_cast<std::size_t>(ladder.idxCurrEcpm)].adsid;
  }
  if (walk.cbLoad) {
    AdCallBack cb = std::move(walk.cbLoad);
    walk.cbLoad = nullptr;
    cb(AD_State::AD_LOAD_OK);
  }
}

void AdsAdmobMy::loadFailed(const Walk& walk, void (AdsAdmobMy::*retry)()) {
  walk.loading = false;
  walk.loaded = false;
  ListAdsECPM& ladder = walk.ladder;
  if (ladder.idxCurrEcpm < static_cast<int>(ladder.list.size()) - 1) {
    ladder.idxCurrEcpm = walk.isnew ? 0 : ladder.idxCurrEcpm + 1;
    walk.isnew = false;
    tryLoad(walk);
    return;
  }
  later(kRetryLastFloorSeconds, retry);
}

void AdsAdmobMy::retryLastFullFloor() {
  ++FullTryLoad;
  tryLoadFull();
}

void AdsAdmobMy::retryLastGiftFloor() {
  ++GiftTryLoad;
  tryloadGift();
}

// Interstitial.

void AdsAdmobMy::loadFull(AdCallBack cb) {
  startLoad(fullWalk(), std::move(cb));
}

void AdsAdmobMy::tryLoadFull() {
  tryLoad(fullWalk());
}

int AdsAdmobMy::getFullLoaded() {
  return loadedLevel(fullWalk());
}

bool AdsAdmobMy::showFull(AdCallBack cb) {
  cbFullShow = nullptr;
  if (getFullLoaded() == 0) return false;
  FullTryLoad = 0;
  cbFullShow = std::move(cb);
  fullShownId_ = fullLoadedId_;
  AdsAdmobMyBridge* bridge = AdsAdmobMyBridge::Instance();
  if (!bridge || !bridge->showFull()) {
    // Nothing is on screen and no callback follows: the ad is as good as gone.
    engine::logWarning("mysdk: ads admobmy the plugin refused to show the interstitial");
    isFullLoading = isFullLoaded = isFullHigh = false;
    cbFullShow = nullptr;
    return false;
  }
  return true;
}

void AdsAdmobMy::clearCurrFull() {
  if (getFullLoaded() != 1) return;
  if (AdsAdmobMyBridge* bridge = AdsAdmobMyBridge::Instance()) bridge->clearCurrFull();
  isFullLoaded = false;
  isFullHigh = false;
}

void AdsAdmobMy::OnInterstitialLoadedEvent() {
  loaded(fullWalk());
}

void AdsAdmobMy::OnInterstitialFailedEvent(const std::string& /*err*/) {
  loadFailed(fullWalk(), &AdsAdmobMy::retryLastFullFloor);
}

void AdsAdmobMy::OnInterstitialDisplayedEvent() {
  admob_steps::fullShowed(*this);
}

void AdsAdmobMy::onInterstitialFailedToShow(const std::string& /*err*/) {
  admob_steps::fullFailedToShow(*this);
}

void AdsAdmobMy::OnInterstitialDismissedEvent() {
  admob_steps::fullDismissed(*this);
}

void AdsAdmobMy::OnInterstitialAdPaidEvent(int precisionType, const std::string& currencyCode,
                                           std::int64_t valueMicros) {
  // The floor that served the ad, so revenue is told per ad unit.
  DUViviriv::logEventAdsPaidAdmob(kPaidFull, fullShownId_.empty() ? fullId : fullShownId_,
                                  precisionType, currencyCode, valueMicros);
}

// Rewarded.

void AdsAdmobMy::loadGift(AdCallBack cb) {
  startLoad(giftWalk(), std::move(cb));
}

void AdsAdmobMy::tryloadGift() {
  tryLoad(giftWalk());
}

int AdsAdmobMy::getGiftLoaded() {
  return loadedLevel(giftWalk());
}

bool AdsAdmobMy::showGift(AdCallBack cb) {
  cbGiftShow = nullptr;
  if (getGiftLoaded() == 0) return false;
  cbGiftShow = std::move(cb);
  giftShownId_ = giftLoadedId_;
  // A reward heard after an earlier dismissal belongs to that show, not to this one.
  isRewardCom = false;
  AdsAdmobMyBridge* bridge = AdsAdmobMyBridge::Instance();
  if (!bridge || !bridge->showGift()) {
    engine::logWarning("mysdk: ads admobmy the plugin refused to show the rewarded ad");
    isGiftLoading = isGiftLoaded = isGiftHigh = false;
    cbGiftShow = nullptr;
    return false;
  }
  return true;
}

void AdsAdmobMy::clearCurrGift() {
  if (getGiftLoaded() != 1) return;
  if (AdsAdmobMyBridge* bridge = AdsAdmobMyBridge::Instance()) bridge->clearCurrGift();
  isGiftLoaded = false;
  isGiftHigh = false;
}

void AdsAdmobMy::OnRewardedAdLoadedEvent() {
  loaded(giftWalk());
}

void AdsAdmobMy::OnRewardedAdFailedEvent(const std::string& /*err*/) {
  loadFailed(giftWalk(), &AdsAdmobMy::retryLastGiftFloor);
}

void AdsAdmobMy::OnRewardedAdDisplayedEvent() {
  admob_steps::giftShowed(*this);
}

void AdsAdmobMy::OnRewardedAdFailedToDisplayEvent(const std::string& /*err*/) {
  admob_steps::giftFailedToShow(*this);
}

void AdsAdmobMy::OnRewardedAdReceivedRewardEvent() {
  isRewardCom = true;
}

void AdsAdmobMy::OnRewardedAdDismissedEvent() {
  admob_steps::giftDismissed(*this);
}

void AdsAdmobMy::OnRewardedAdPaidEvent(int precisionType, const std::string& currencyCode,
                                       std::int64_t valueMicros) {
  DUViviriv::logEventAdsPaidAdmob(kPaidGift, giftShownId_.empty() ? giftId : giftShownId_,
                                  precisionType, currencyCode, valueMicros);
}

}  // namespace rodove::sdk
