// AdsHelper: rewarded ads.
#include <algorithm>

#include <fmt/format.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/ads/ads_helper_keys.hpp"
#include "sdk/ads/round_robin_walk.hpp"
#include "sdk/core/analytics/adjust_helper.hpp"
#include "sdk/core/analytics/analytic_common_param.hpp"
#include "sdk/core/api/log_event_api.hpp"
#include "sdk/core/platform/game_helper.hpp"

namespace rodove::sdk {
namespace {

namespace keys = ads_helper_keys;

// The guard reads tShowAdsCheckContinue, which interstitials set as well, so either kind of ad
// holds back the other.
constexpr std::int64_t kShowGuardMs = 30000;
constexpr int kMediatingNetwork = AdsHelper::kMax;

std::int64_t now() {
  return GameHelper::CurrentTimeMilisReal();
}

bool contains(const std::vector<AdsBase*>& list, const AdsBase* adapter) {
  return adapter && std::find(list.begin(), list.end(), adapter) != list.end();
}

}  // namespace

// Preloads rewarded ads with no level, session or play-time condition. A refused request also
// leaves no older callback waiting.
void AdsHelper::loadGift4ThisTurn(int lv, AdCallBack cb) {
  _cbGiftLoad = nullptr;
  // Refusals of rewarded preloads stay silent.
  if (isDisableAds(2)) {
    engine::logDebug("mysdk: ads helper loadGift4ThisTurn is dis");
    return;
  }
  if (countGiftShowOfDay <= 0) return;
  _cbGiftLoad = std::move(cb);
  if (listStepShowGiftCircle.empty() && listStepShowGiftRe.empty()) initListGift();
  if (idxGiftShowCircle >= static_cast<int>(listStepShowGiftCircle.size())) idxGiftShowCircle = 0;
  if (!listStepShowGiftCircle.empty()) {
    stepGiftLoad = 0;
    // Starts at the show walk's position, so the first network asked to show is loaded first.
    idxGiftLoad = idxGiftShowCircle;
    countGiftLoad = static_cast<int>(listStepShowGiftCircle.size());
  } else {
    stepGiftLoad = 1;
    idxGiftLoad = 0;
    countGiftLoad = static_cast<int>(listStepShowGiftRe.size());
  }
  auto inLists = [this](const AdsBase* adapter) {
    return contains(listStepShowGiftCircle, adapter) || contains(listStepShowGiftRe, adapter);
  };
  // Loaded beside the walk without a callback; only the walk started below answers cb.
  if (inLists(adsAdmobMy)) adsAdmobMy->loadGift(nullptr);
  if (inLists(adsApplovinMaxLow) && adsApplovinMaxLow->giftId.size() > 3 &&
      currConfig.isLoadMaxLow == 1) {
    adsApplovinMaxLow->loadGift(nullptr);
  }
  loadGiftCircle(lv);
}

// Tries one network per call and is re-entered from its answer. With two circle entries, a start
// at 1 and one re entry, the order is 1, 0, then re 0, then AD_LOAD_FAIL.
void AdsHelper::loadGiftCircle(int lv) {
  const std::vector<AdsBase*>& list =
      stepGiftLoad == 0 ? listStepShowGiftCircle : listStepShowGiftRe;
  // One pass over both lists, as the interstitial walk.
  if (countGiftLoad <= 0 || idxGiftLoad < 0 || idxGiftLoad >= static_cast<int>(list.size())) {
    // The slot is emptied before the call, so a callback that requests another load keeps the
    // callback it stores.
    AdCallBack cb = std::move(_cbGiftLoad);
    _cbGiftLoad = nullptr;
    if (cb) cb(AD_State::AD_LOAD_FAIL);
    return;
  }
  level4ApplovinGift = lv;
  AdsBase* entry = list[idxGiftLoad];
  // Advanced before loadGift, which may answer at once and re-enter this method.
  idxGiftLoad = (idxGiftLoad + 1) % static_cast<int>(list.size());
  --countGiftLoad;
  if (stepGiftLoad == 0 && countGiftLoad == 0) {
    stepGiftLoad = 1;
    idxGiftLoad = 0;
    countGiftLoad = static_cast<int>(listStepShowGiftRe.size());
  }
  entry->loadGift([this, alive = handleAs<AdsHelper>(), lv](AD_State state) {
    if (!alive) return;
    // AD_LOAD_OK_WAIT is handled like a failure here: the walk moves on to the next network.
    if (state == AD_State::AD_LOAD_FAIL || state == AD_State::AD_LOAD_OK_WAIT) {
      loadGiftCircle(lv);
      return;
    }
    // Any other answer counts as loaded, as it always has.
    AdCallBack cb = std::move(_cbGiftLoad);
    _cbGiftLoad = nullptr;
    if (cb) cb(AD_State::AD_LOAD_OK);
  });
}

// The re list counts only when isAll is set or the circle is empty.
bool AdsHelper::isGift4Show(bool isAll) {
  auto loaded = [](AdsBase* adapter) { return adapter->getGiftLoaded() > 0; };
  if (std::any_of(listStepShowGiftCircle.begin(), listStepShowGiftCircle.end(), loaded)) {
    return true;
  }
  if (!listStepShowGiftCircle.empty() && !isAll) return false;
  return std::any_of(listStepShowGiftRe.begin(), listStepShowGiftRe.end(), loaded);
}

// Answers -1 when the daily count is used up, 2 while giftDeltatime is still running since the
// last rewarded ad, and 1 otherwise.
int AdsHelper::checkShowGift() {
  if (countGiftShowOfDay <= 0) return -1;
  if (now() - tGiftShow < currConfig.giftDeltatime) return 2;
  return 1;
}

int AdsHelper::showGift(int lv, const std::string& showWhere, AdCallBack cb) {
  if (isRemoveAds(1)) {
    if (cb) cb(AD_State::AD_REWARD_OK);
    return 0;
  }
  if (isDisableAds(2)) return -4;
  if (isAdsShowing) {
    if (now() - tShowAdsCheckContinue < kShowGuardMs) return -3;
    setIsAdsShowing(false);
  }
  levelCurr4Gift = lv;
  const int check = checkShowGift();
  if (check == 2) {
    loadGift4ThisTurn(lv, nullptr);
    return -1;
  }
  if (check == -1) return -1;
  logEvent("show_ads_reward_call");
  giftIsloadWhenErr = true;
  _cbGiftShow = std::move(cb);
  if (!showGiftCircle()) {
    if (isOffline()) logEvent("show_ads_reward_fail_not_con");
    _cbGiftShow = nullptr;
    loadGift4ThisTurn(lv, nullptr);
    return -2;
  }
  const int shown = keys::kCountGiftForPoints.get() + 1;
  keys::kCountGiftForPoints.set(shown);
  AnalyticCommonParam::countShowAdsGift(shown);
  checkLogVipAds();
  AdjustHelper::LogEvent(AdjustEventName::AdsGift, {});
  AdjustHelper::LogEvent(AdjustEventName::AdsTotal, {});
  Myapi::LogEventApi::Instance().LogAds(Myapi::AdsTypeLog::Reward, showWhere);
  scheduleWatchdog(false);
  CBShowFullGift().raise(2);
  return 0;
}

// The click events are logged before the attempt, and the ok event only for a result of 0, which
// includes a reward granted without an ad.
int AdsHelper::showGiftGuide(int lv, const std::string& showWhere, AdCallBack cb) {
  logEvent("click_guide_ads_total");
  logEvent("click_guide_ads_" + showWhere);
  const int result = showGift(lv, showWhere, std::move(cb));
  if (result == 0) logEvent("click_guide_ads_ok");
  return result;
}

// Follows the order of showFullCircle: the high-priority ad, the circle from its saved position,
// then the re list from the front. No exclusion list applies.
bool AdsHelper::showGiftCircle() {
  if (adsAdmobMy && adsAdmobMy->getGiftLoaded() == 2 && statusLogicIron > 0 &&
      startGift(adsAdmobMy, true)) {
    return true;
  }
  // Copied because a show may answer at once and its callback may change the lists during the
  // walk.
  const std::vector<AdsBase*> circle = listStepShowGiftCircle;
  const std::vector<AdsBase*> re = listStepShowGiftRe;
  const bool reloadMaxToo = re.empty() && circle.size() <= 1;
  const RoundRobinWalk walk{
      .isSkipped = nullptr,
      .isLoaded = [](AdsBase* entry) { return entry->getGiftLoaded() > 0; },
      .start = [&](AdsBase* entry) { return startGift(entry, false); },
      .onMissed =
          [&](AdsBase* entry) {
            // An empty mediating network is not reloaded while other entries stand beside it.
            if (!giftIsloadWhenErr || (entry->adsType == kMediatingNetwork && !reloadMaxToo)) {
              return;
            }
            entry->loadGift(nullptr);
          },
  };
  if (walk.run(circle, idxGiftShowCircle)) return true;
  for (AdsBase* entry : re) {
    if (entry->getGiftLoaded() > 0 && startGift(entry, false)) return true;
  }
  return false;
}

bool AdsHelper::startGift(AdsBase* adapter, bool high) {
  const ShowStartUndo undo = beginShow(ShowKind::Gift, false);
  if (!adapter->showGift(giftRelay())) {
    undoShow(undo);
    engine::logDebug(fmt::format("mysdk: ads helper showGift refused by {}", adapter->adsType));
    return false;
  }
  showTransFullGift();
  logEvent("show_ads_reward");
  logEvent(fmt::format("show_ads_reward_{}", adapter->adsType));
  if (high) logEvent(fmt::format("show_ads_reward_{}_high", adapter->adsType));
  logEvent("show_ads_total");
  logCountTotal();
  return true;
}

// Forwards every state, including the reward, and tidies up first when the ad fails or closes, so
// the callback may request another ad.
AdCallBack AdsHelper::giftRelay() {
  return [this, alive = handleAs<AdsHelper>()](AD_State state) {
    if (!alive) return;
    if (state == AD_State::AD_SHOW_FAIL || state == AD_State::AD_CLOSE) {
      setIsAdsShowing(false);
      isGiftCallMissCB = true;
      statuschekAdsGiftErr = kWatchIdle;
      onclickCloseFullGift(false, false, false);
    } else if (state == AD_State::AD_SHOW) {
      if (bgFullGift) bgFullGift->setActive(false);
    }
    // Called through a copy, because the callback may store a new one by starting another show.
    if (AdCallBack cb = _cbGiftShow) cb(state);
  };
}

// Sends AD_SHOW_MISS_CB at most once per started show, and not after the relay has seen the end.
void AdsHelper::waitCheckCbGiftErr() {
  if (isGiftCallMissCB) return;
  isGiftCallMissCB = true;
  if (AdCallBack cb = _cbGiftShow) cb(AD_State::AD_SHOW_MISS_CB);
}

}  // namespace rodove::sdk
