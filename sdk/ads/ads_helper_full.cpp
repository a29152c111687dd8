// AdsHelper: interstitials and the chained second interstitial.
#include <algorithm>

#include <fmt/format.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/ads/ads_helper_keys.hpp"
#include "sdk/ads/round_robin_walk.hpp"
#include "sdk/core/platform/game_helper.hpp"
#include "sdk/core/sdk_manager.hpp"

namespace rodove::sdk {
namespace {

namespace keys = ads_helper_keys;

// A show older than this no longer blocks the next one: its network never reported the end.
constexpr std::int64_t kShowGuardMs = 30000;
// The splash shows an interstitial only this long after the last one.
constexpr std::int64_t kSplashGapMs = 5000;
// Placements that start with this text, such as OpenAdsX, log the show_ads_full_open events on top
// of the ordinary ones.
constexpr const char* kOpenAdsPrefix = "OpenAds";
// The network whose adapter mediates others; its exclusion is tested on the serving network.
constexpr int kMediatingNetwork = AdsHelper::kMax;

std::int64_t now() {
  return GameHelper::CurrentTimeMilisReal();
}

// Without an SDKManager the count is 0, so a fullSessionStart of 1 or more keeps everything but
// the splash closed.
int launches() {
  const SDKManager* startUp = SDKManager::Instance();
  return startUp ? startUp->counSessionGame : 0;
}

// A null adapter is never contained, so a true answer also tells the caller that the pointer may
// be dereferenced.
bool contains(const std::vector<AdsBase*>& list, const AdsBase* adapter) {
  return adapter && std::find(list.begin(), list.end(), adapter) != list.end();
}

bool contains(const std::vector<int>& ids, int id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Takes the callback out of its slot before calling it, so a callback that stores a new
// one is not undone.
void callOnce(AdCallBack& slot, AD_State state) {
  AdCallBack cb = std::move(slot);
  slot = nullptr;
  if (cb) cb(state);
}

}  // namespace

// The gate shared by loading, checking and showing. The show methods add isRemoveAdsInterval() on
// top, so preloading continues during such an interval.
bool AdsHelper::isFullBlocked() const {
  return isRemoveAds(0) || isNoAdsTime() || isDisableAds(1);
}

// Both ends of an interval are inclusive and the first match wins, so the order of the list
// matters where intervals overlap. With one interval 5 to 10, level 10 uses its deltal4Show and
// level 11 gets fullDefaultNumover.
int AdsHelper::numoverOf(int level) const {
  for (const IntervalLevelShowfull& interval : currConfig.listIntervalShow) {
    if (interval.startlevel <= level && level <= interval.endLevel) return interval.deltal4Show;
  }
  return currConfig.fullDefaultNumover;
}

// Milliseconds since timeOpenGame. After a clock reset this call still returns the zero or
// negative value, so a positive fullTimeStart is not met until a later call measures from the new
// start.
std::int64_t AdsHelper::elapsedSinceOpen() {
  const std::int64_t t = now();
  const std::int64_t elapsed = t - timeOpenGame;
  if (elapsed <= 0) {
    // The clock went back past the first launch: count from now.
    timeOpenGame = t;
    // Stored in whole seconds because milliseconds since 1970 do not fit a 32-bit int:
    // 1700000000000 becomes 1700000000.
    keys::kTimeOpenGame.set(static_cast<int>(t / 1000));
  }
  return elapsed;
}

// An excluded mediating network is let through when it holds an ad whose adsFullSubType is not
// excluded itself. With nothing loaded there is no serving network to judge, so it stays excluded.
// The adapter must not be null.
bool AdsHelper::isExcluded(AdsBase* adapter, const std::vector<int>& listExcluse) const {
  if (listExcluse.empty() || !contains(listExcluse, adapter->adsType)) return false;
  return !(adapter->adsType == kMediatingNetwork && adapter->getFullLoaded() > 0 &&
           !contains(listExcluse, adapter->adsFullSubType));
}

// Every refusal answers cb directly with AD_LOAD_FAIL. Otherwise cb waits in _cbFullLoad until
// loadFullCircle has a result, and a callback left from an earlier request is dropped without an
// answer.
void AdsHelper::loadFull4ThisTurn(bool isSplash, int level, bool ischecknumover, AdCallBack cb) {
  _cbFullLoad = nullptr;
  if (isFullBlocked()) {
    if (cb) cb(AD_State::AD_LOAD_FAIL);
    return;
  }
  // The 1 stands for the show call still to come, since showFull raises the counter before
  // comparing. With a limit of 3, a counter of 1 refuses (2 < 3) and a counter of 2 loads, just in
  // time for the call that may show.
  if (ischecknumover && !isSplash && deltaloverCountFull + 1 < numoverOf(level)) {
    if (cb) cb(AD_State::AD_LOAD_FAIL);
    return;
  }
  // Doubled, so preloading begins at half of fullTimeStart.
  const std::int64_t elapsed = 2 * elapsedSinceOpen();
  // With fullTimeStart at 60000, loading is allowed from 30000 ms after opening, while
  // checkShowFull waits for the full 60000. The splash skips these start conditions but not the
  // daily count below.
  const bool started =
      isSplash || (launches() >= currConfig.fullSessionStart &&
                   level >= currConfig.fullLevelStart && elapsed >= currConfig.fullTimeStart);
  if (!started || countFullShowOfDay <= 0) {
    if (cb) cb(AD_State::AD_LOAD_FAIL);
    return;
  }
  _cbFullLoad = std::move(cb);
  if (listStepShowFullCircle.empty() && listStepShowFullRe.empty()) initListFull();
  // The lists can be shorter than when the index was last used, so it is wrapped before it serves
  // as a start position.
  if (idxFullShowCircle >= static_cast<int>(listStepShowFullCircle.size())) idxFullShowCircle = 0;
  if (!listStepShowFullCircle.empty()) {
    stepFullLoad = 0;
    // Loading starts at the show walk's own position, so the network that is asked first to show
    // is also the first to load.
    idxFullLoad = idxFullShowCircle;
    countFullLoad = static_cast<int>(listStepShowFullCircle.size());
  } else {
    // With no circle the walk goes straight to the re list. If that is empty too, the count is 0
    // and loadFullCircle fails at once.
    stepFullLoad = 1;
    idxFullLoad = 0;
    countFullLoad = static_cast<int>(listStepShowFullRe.size());
  }
  auto inLists = [this](const AdsBase* adapter) {
    return contains(listStepShowFullCircle, adapter) || contains(listStepShowFullRe, adapter);
  };
  // These extra loads run beside the walk and pass no callback, so their outcome never decides the
  // answer given to cb. inLists also covers the null check.
  if (inLists(adsAdmobMy)) adsAdmobMy->loadFull(nullptr);
  if (isSplash && inLists(adsAdmobLower)) adsAdmobLower->loadFull(nullptr);
  if (inLists(adsApplovinMaxLow) && adsApplovinMaxLow->fullId.size() > 3 &&
      currConfig.isLoadMaxLow == 1) {
    adsApplovinMaxLow->loadFull(nullptr);
  }
  loadFullCircle(isSplash, level);
  if (level > currConfig.full2LevelStart) loadFull2(level, nullptr);
}

// Asks one network and continues from its answer, keeping its place in stepFullLoad, idxFullLoad
// and countFullLoad. With three circle entries and a start at 2 it tries 2, 0, 1, then the re list
// from 0, until one loads.
void AdsHelper::loadFullCircle(bool isSplash, int lv) {
  const std::vector<AdsBase*>& list =
      stepFullLoad == 0 ? listStepShowFullCircle : listStepShowFullRe;
  // One pass over the circle and the re list, then the answer is a failure: the walk never
  // starts over, so networks that fail at once cannot keep it going.
  if (countFullLoad <= 0 || idxFullLoad < 0 || idxFullLoad >= static_cast<int>(list.size())) {
    callOnce(_cbFullLoad, AD_State::AD_LOAD_FAIL);
    return;
  }
  level4ApplovinFull = lv;
  AdsBase* entry = list[idxFullLoad];
  // The position moves on before loadFull is called, because an adapter may answer inside that
  // call and re-enter this method. Otherwise the same entry would be asked again.
  idxFullLoad = (idxFullLoad + 1) % static_cast<int>(list.size());
  --countFullLoad;
  // The last circle entry hands over to the re list. The entry to load has already been picked, so
  // changing the step here does not affect it.
  if (stepFullLoad == 0 && countFullLoad == 0) {
    stepFullLoad = 1;
    idxFullLoad = 0;
    countFullLoad = static_cast<int>(listStepShowFullRe.size());
  }
  // The answer may arrive after this helper is gone, so alive is tested before any member is
  // touched. Any state other than AD_LOAD_OK moves on to the next entry.
  entry->loadFull([this, alive = handleAs<AdsHelper>(), isSplash, lv](AD_State state) {
    if (!alive) return;
    if (state == AD_State::AD_LOAD_OK) {
      callOnce(_cbFullLoad, AD_State::AD_LOAD_OK);
    } else {
      loadFullCircle(isSplash, lv);
    }
  });
}

// Preloads for the second interstitial. Unlike loadFull4ThisTurn, it passes cb along the chain of
// tries instead of keeping it in a member.
void AdsHelper::loadFull2(int level, AdCallBack cb) {
  if (isFullBlocked()) {
    engine::logDebug("mysdk: ads helper loadFull2 is blocked");
    if (cb) cb(AD_State::AD_LOAD_FAIL);
    return;
  }
  if (level <= currConfig.full2LevelStart) {
    engine::logDebug("mysdk: ads helper loadFull2 is not pass level");
    if (cb) cb(AD_State::AD_LOAD_FAIL);
    return;
  }
  if (countFullShowOfDay <= 0) {
    if (cb) cb(AD_State::AD_LOAD_FAIL);
    return;
  }
  if (listStepShowFull2Circle.empty()) initListFull2();
  // This must follow initListFull2, which may fill the list. The index is kept between requests:
  // after a success at entry 0 of three, the next request begins at entry 1.
  if (idxFull2Load >= static_cast<int>(listStepShowFull2Circle.size())) idxFull2Load = 0;
  if (listStepShowFull2Circle.empty()) {
    if (cb) cb(AD_State::AD_LOAD_FAIL);
    return;
  }
  full2LoadTries_ = static_cast<int>(listStepShowFull2Circle.size());
  loadFull2Circle(level, std::move(cb));
}

void AdsHelper::loadFull2Circle(int lv, AdCallBack cb) {
  level4ApplovinFull = lv;
  const std::vector<AdsBase*>& list = listStepShowFull2Circle;
  // Each network of the list is tried once per request.
  if (full2LoadTries_ <= 0 || idxFull2Load < 0 || idxFull2Load >= static_cast<int>(list.size())) {
    if (cb) cb(AD_State::AD_LOAD_FAIL);
    return;
  }
  // As in loadFullCircle, the counter and index change before the call, so an immediate failure
  // continues with the next entry and the recursion ends.
  --full2LoadTries_;
  AdsBase* entry = list[idxFull2Load];
  idxFull2Load = (idxFull2Load + 1) % static_cast<int>(list.size());
  entry->loadFull([this, alive = handleAs<AdsHelper>(), lv, cb](AD_State state) {
    if (!alive) return;
    if (state == AD_State::AD_LOAD_OK) {
      if (cb) cb(AD_State::AD_LOAD_OK);
    } else {
      loadFull2Circle(lv, cb);
    }
  });
}

// Answers 1 to show, 0 when the start conditions are not met, -1 when the daily count is used up
// and 2 when the gap since the last show is still running. Only 2 makes showFull preload. The
// splash looks at its own 5000 ms gap alone and answers 0 inside it, so it triggers no load.
int AdsHelper::checkShowFull(bool isSplash, int level, bool isCheckDeltaTIme) {
  const std::int64_t t = now();
  if (isSplash) return t - tFullShow > kSplashGapMs ? 1 : 0;
  const std::int64_t elapsed = elapsedSinceOpen();
  if (launches() < currConfig.fullSessionStart || level < currConfig.fullLevelStart ||
      elapsed < currConfig.fullTimeStart) {
    return 0;
  }
  if (countFullShowOfDay <= 0) return -1;
  if (!isCheckDeltaTIme) return 1;
  // A gap of exactly fullDeltalTimeCurr is enough. With 30000, a show 29999 ms ago gives 2 and one
  // 30000 ms ago gives 1.
  if (t - tFullShow < fullDeltalTimeCurr) return 2;
  return 1;
}

// Uses the answers of checkShowFull, but with the second interstitial's own level and its own gap,
// measured from tFull2Show.
int AdsHelper::checkShowFull2(int level) {
  if (level < currConfig.full2LevelStart) return 0;
  if (countFullShowOfDay <= 0) return -1;
  if (now() - tFull2Show < currConfig.full2Deltatime) return 2;
  return 1;
}

// Tells whether an ad is ready. The re list counts when isAll is set or the circle is empty;
// otherwise the circle alone decides. isOpenAds is only logged.
bool AdsHelper::isFull4Show(bool isOpenAds, bool isAll, bool isExcluse) {
  engine::logDebug(fmt::format("mysdk: ads helper isFull4Show isOpenAds={}", isOpenAds));
  // A named empty list lets the reference below bind to either choice without copying the
  // configured one.
  const std::vector<int> none;
  const std::vector<int>& excluded = isExcluse ? currConfig.fullExcluseShowRunning : none;
  auto loaded = [&](AdsBase* adapter) {
    return !contains(excluded, adapter->adsType) && adapter->getFullLoaded() > 0;
  };
  if (std::any_of(listStepShowFullCircle.begin(), listStepShowFullCircle.end(), loaded)) {
    return true;
  }
  if (!listStepShowFullCircle.empty() && !isAll) return false;
  return std::any_of(listStepShowFullRe.begin(), listStepShowFullRe.end(), loaded);
}

bool AdsHelper::isFull24Show(bool isExcluse) {
  const std::vector<int> none;
  const std::vector<int>& excluded = isExcluse ? currConfig.fullExcluseShowRunning : none;
  return std::any_of(listStepShowFull2Circle.begin(), listStepShowFull2Circle.end(),
                     [&](AdsBase* adapter) {
                       return !contains(excluded, adapter->adsType) && adapter->getFullLoaded() > 0;
                     });
}

// kAdmobLow counts only when excluseImg is true; the other networks count either way.
bool AdsHelper::hasFullLoaded(bool excluseImg) {
  auto loaded = [excluseImg](AdsBase* adapter) {
    return (adapter->adsType != kAdmobLow || excluseImg) && adapter->getFullLoaded() > 0;
  };
  return std::any_of(listStepShowFullCircle.begin(), listStepShowFullCircle.end(), loaded) ||
         std::any_of(listStepShowFullRe.begin(), listStepShowFullRe.end(), loaded);
}

bool AdsHelper::checkFullWillShow(bool isSplash, int level, bool isShowOnPlaying, bool isExcluse,
                                  bool ischecknumover) {
  if (!passesFullGates(isSplash, level, isShowOnPlaying, ischecknumover, false)) return false;
  return checkShowFull(isSplash, level, true) == 1 && isFull4Show(isSplash, true, isExcluse);
}

bool AdsHelper::passesFullGates(bool isSplash, int level, bool isShowOnPlaying, bool ischecknumover,
                                bool isShow) {
  // The dry run leaves the remove-ads interval out, as the query always has.
  if (isFullBlocked() || (isShow && isRemoveAdsInterval())) return false;
  if (isShowOnPlaying && currConfig.fullShowPlaying != 1) {
    if (isShow)
      engine::logDebug("mysdk: ads helper showFull return when not allow show on playing");
    return false;
  }
  if (isAdsShowing) {
    if (now() - tShowAdsCheckContinue < kShowGuardMs) return false;
    // A show older than the guard never reported its end.
    if (isShow) setIsAdsShowing(false);
  }
  if (!isSplash && ischecknumover) {
    const int counted = deltaloverCountFull + 1;
    if (isShow) deltaloverCountFull = counted;
    if (counted < numoverOf(level)) return false;
  }
  if (idxFullShowCircle >= static_cast<int>(listStepShowFullCircle.size())) idxFullShowCircle = 0;
  return true;
}

bool AdsHelper::showFull(bool isSplash, int level, bool isShowOnPlaying, bool isExcluse,
                         const std::string& showWhere, bool isShowLoad, bool ischecknumover,
                         AdCallBack cb, bool isCheckDeltaTime) {
  if (!passesFullGates(isSplash, level, isShowOnPlaying, ischecknumover, true)) return false;
  int check = checkShowFull(isSplash, level, isCheckDeltaTime);
  if (check == 1) {
    logEvent("show_ads_full_call");
    if (showWhere.starts_with(kOpenAdsPrefix)) logEvent("show_ads_full_open_call");
    fullIsloadWhenErr = true;
    _cbFullShow = std::move(cb);
    levelCurr4Full = level;
    const std::vector<int> none;
    const std::vector<int>& excluded =
        isShowOnPlaying || isExcluse ? currConfig.fullExcluseShowRunning : none;
    if (showFullCircle(false, showWhere, excluded, isShowLoad, isShowOnPlaying, ischecknumover)) {
      countFullStarted(showWhere);
      return true;
    }
    if (isOffline()) logEvent("show_ads_full_fail_not_con");
    _cbFullShow = nullptr;
    check = 2;
  }
  if (check == 2) loadFull4ThisTurn(isSplash, level, ischecknumover, nullptr);
  return false;
}

// Builds the walk both interstitials use; they differ in start, logging and reload rule.
// listExcluse is held by reference, so the walk must be run while the caller's list still exists.
RoundRobinWalk AdsHelper::fullWalk(const std::vector<int>& listExcluse, bool reloadMaxToo,
                                   bool logReload, std::function<bool(AdsBase*)> start) {
  return RoundRobinWalk{
      .isSkipped = [this, &listExcluse](AdsBase* entry) { return isExcluded(entry, listExcluse); },
      .isLoaded = [](AdsBase* entry) { return entry->getFullLoaded() > 0; },
      .start = std::move(start),
      // An entry found empty loads again, except the mediating network while others stand
      // beside it.
      .onMissed =
          [this, reloadMaxToo, logReload](AdsBase* entry) {
            if (!fullIsloadWhenErr || (entry->adsType == kMediatingNetwork && !reloadMaxToo)) {
              return;
            }
            if (logReload) {
              engine::logDebug(
                  fmt::format("mysdk: ads helper showFullCircle reload {}", entry->adsType));
            }
            entry->loadFull(nullptr);
          },
  };
}

bool AdsHelper::showFullCircle(bool /*isSplash*/, const std::string& where,
                               const std::vector<int>& listExcluse, bool isShowLoad,
                               bool isShowOnPlaying, bool ischecknumover) {
  setIsAdsShowing(false);
  const FullShowArgs args{where, isShowLoad, isShowOnPlaying, ischecknumover};
  if (adsAdmobMy && adsAdmobMy->getFullLoaded() == 2 && statusLogicIron > 0 &&
      startFull(adsAdmobMy, args, ShowKind::Full, true)) {
    return true;
  }
  // Copies: a show may answer at once and change the lists under the walk.
  const std::vector<AdsBase*> circle = listStepShowFullCircle;
  const std::vector<AdsBase*> re = listStepShowFullRe;
  const bool reloadMaxToo = re.empty() && circle.size() <= 1;
  // A network that refuses the show leaves the walk to the next entry.
  const RoundRobinWalk walk = fullWalk(listExcluse, reloadMaxToo, true, [&](AdsBase* entry) {
    return startFull(entry, args, ShowKind::Full, false);
  });
  if (walk.run(circle, idxFullShowCircle)) return true;
  for (AdsBase* entry : re) {
    if (entry->getFullLoaded() > 0 && startFull(entry, args, ShowKind::Full, false)) return true;
  }
  return false;
}

bool AdsHelper::startFull(AdsBase* adapter, const FullShowArgs& args, ShowKind kind, bool high) {
  const bool second = kind == ShowKind::Full2;
  AdCallBack relay;
  if (second) {
    relay = full2Relay();
  } else {
    FullShowArgs relayArgs = args;
    // The high-priority ad chains into a second one without the wait popup.
    if (high) relayArgs.isShowLoad = false;
    relay = fullRelay(std::move(relayArgs));
  }
  const ShowStartUndo undo = beginShow(kind, args.isShowLoad);
  if (!adapter->showFull(std::move(relay))) {
    undoShow(undo);
    engine::logDebug(fmt::format("mysdk: ads helper {} refused by {}",
                                 second ? "showFull2" : "showFull", adapter->adsType));
    return false;
  }
  showTransFullGift();
  logEvent("show_ads_full");
  if (second) logEvent("show_ads_full2");
  if (args.where.starts_with(kOpenAdsPrefix)) logEvent("show_ads_full_open");
  logEvent(fmt::format("show_ads_full_{}", adapter->adsType));
  if (high) logEvent(fmt::format("show_ads_full_{}_high", adapter->adsType));
  logEvent("show_ads_total");
  logCountTotal();
  return true;
}

// Passes the network's states to the callback in _cbFullShow and tidies up when the ad ends. The
// relay keeps its own arguments because it usually runs after startFull has returned.
AdCallBack AdsHelper::fullRelay(FullShowArgs args) {
  return [this, alive = handleAs<AdsHelper>(), args = std::move(args)](AD_State state) {
    if (!alive) return;
    if (state == AD_State::AD_SHOW_FAIL || state == AD_State::AD_CLOSE) {
      // Cleared before the callback runs, so a callback that asks for another ad is not turned
      // away by the showing guard.
      setIsAdsShowing(false);
      statuschekAdsFullErr = kWatchIdle;
      isFullCallMissCB = true;
      if (SDKManager* startUp = SDKManager::Instance()) startUp->closeWaitShowFull();
      onclickCloseFullGift(false, true, false);
      // A second interstitial that starts now reports its own end to the caller instead.
      if (showFull2(levelCurr4Full, args.isShowLoad, args.where, args.isShowOnPlaying,
                    args.ischecknumover, nullptr)) {
        // The end of the first ad is withheld. _cbFullShow stays set, and full2Relay sends it the
        // end of the second.
        return;
      }
    } else if (state == AD_State::AD_SHOW) {
      if (bgFullGift) bgFullGift->setActive(false);
      if (SDKManager* startUp = SDKManager::Instance()) startUp->closeWaitShowFull();
    }
    // A copy is called because the callback may start a new show and replace the slot while it is
    // running. The slot is kept, since AD_SHOW is followed by a later end state.
    if (AdCallBack cb = _cbFullShow) cb(state);
  };
}

bool AdsHelper::showFull2(int level, bool /*isShowLoad*/, const std::string& showWhere,
                          bool isShowOnPlaying, bool ischecknumover, AdCallBack /*cb*/) {
  if (isFullBlocked() || isRemoveAdsInterval()) return false;
  if (isShowOnPlaying) return false;
  const int check = checkShowFull2(level);
  if (check == 1) {
    if (ischecknumover) {
      ++deltaloverCountFull2;
      if (deltaloverCountFull2 < currConfig.full2Numover) return false;
    }
    if (idxFull2ShowCircle >= static_cast<int>(listStepShowFull2Circle.size())) {
      idxFull2ShowCircle = 0;
    }
    logEvent("show_ads_full_call");
    logEvent("show_ads_full2_call");
    fullIsloadWhenErr = true;
    if (showFull2Circle(false, showWhere, {}, true)) {
      deltaloverCountFull2 = 0;
      countFullStarted(showWhere);
      return true;
    }
    if (isOffline()) logEvent("show_ads_full_fail_not_con");
    loadFull2(levelCurr4Full, nullptr);
    return false;
  }
  if (check == 2) loadFull2(level, nullptr);
  return false;
}

bool AdsHelper::showFull2Circle(bool /*isSplash*/, const std::string& where,
                                const std::vector<int>& listExcluse, bool isShowLoad) {
  setIsAdsShowing(false);
  const FullShowArgs args{where, isShowLoad, false, false};
  const std::vector<AdsBase*> list = listStepShowFull2Circle;
  const bool reloadMaxToo = listStepShowFullRe.empty() && list.size() <= 1;
  const RoundRobinWalk walk = fullWalk(listExcluse, reloadMaxToo, false, [&](AdsBase* entry) {
    return startFull(entry, args, ShowKind::Full2, false);
  });
  return walk.run(list, idxFull2ShowCircle);
}

// Forwards only the end states. The second ad's AD_SHOW is dropped, so the caller sees the chained
// pair as one ad.
AdCallBack AdsHelper::full2Relay() {
  return [this, alive = handleAs<AdsHelper>()](AD_State state) {
    if (!alive) return;
    if (state != AD_State::AD_SHOW_FAIL && state != AD_State::AD_CLOSE) return;
    setIsAdsShowing(false);
    statuschekAdsFullErr = kWatchIdle;
    isFullCallMissCB = true;
    if (SDKManager* startUp = SDKManager::Instance()) startUp->closeWaitShowFull();
    onclickCloseFullGift(false, true, true);
    if (AdCallBack cb = _cbFullShow) cb(state);
  };
}

// Restarts the gap that checkShowFull measures without showing anything.
void AdsHelper::setTimeShowFull() {
  tFullShow = now();
}

// Reports a show whose end never came. The flag is set before the call, so repeated checks report
// it once, and an end already seen by a relay makes this do nothing.
void AdsHelper::waitCheckCbFullErr() {
  if (isFullCallMissCB) return;
  isFullCallMissCB = true;
  if (AdCallBack cb = _cbFullShow) cb(AD_State::AD_SHOW_MISS_CB);
}

}  // namespace rodove::sdk
