// AdsHelper: what interstitial and rewarded shows share: the transition backdrop, the
// counting and logging of shows, and the watchdogs.
#include <fmt/format.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/net/reachability.hpp"
#include "platform/appsflyer/attribution_service.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/ads/ads_helper_keys.hpp"
#include "sdk/ads/ads_process_cb.hpp"
#include "sdk/core/analytics/adjust_helper.hpp"
#include "sdk/core/analytics/analytic_common_param.hpp"
#include "sdk/core/api/log_event_api.hpp"
#include "sdk/core/du_viviriv.hpp"
#include "sdk/core/platform/game_helper.hpp"
#include "sdk/core/sdk_manager.hpp"

namespace rodove::sdk {
namespace {

namespace keys = ads_helper_keys;

// Seconds after a show starts before the backdrop's first child may appear.
constexpr float kBackdropChildDelaySeconds = 1.0f;
// A show that reported no end this long after it started gets AD_SHOW_MISS_CB (real time).
constexpr double kWatchdogSeconds = 3.0;

engine::GameObject* firstChild(engine::GameObject* object) {
  if (!object || object->transform().childCount() == 0) return nullptr;
  return &object->transform().child(0)->gameObject();
}

// The launch counts at which the total also goes to attribution, besides every tenth.
bool isAttributionCount(int count) {
  // Yields 3, 5, 10, 15, 20, 30 and so on; 25 is not among them.
  return count == 3 || count == 5 || count == 10 || count == 15 || count % 10 == 0;
}

}  // namespace

void AdsHelper::logEvent(const std::string& name) {
  DUViviriv::logEvent(name);
}

bool AdsHelper::isOffline() {
  return !engine::Reachability::isReachable();
}

void AdsHelper::countFullStarted(const std::string& showWhere) {
  deltaloverCountFull = 0;
  const int shown = keys::kCountFullForPoints.get() + 1;
  keys::kCountFullForPoints.set(shown);
  AnalyticCommonParam::countShowAdsFull(shown);
  checkLogVipAds();
  AdjustHelper::LogEvent(AdjustEventName::AdsFull, {});
  AdjustHelper::LogEvent(AdjustEventName::AdsTotal, {});
  Myapi::LogEventApi::Instance().LogAds(Myapi::AdsTypeLog::Interstitial, showWhere);
  scheduleWatchdog(true);
  CBShowFullGift().raise(1);
}

void AdsHelper::scheduleWatchdog(bool full) {
  // The facade and the flag are passed as parameters, not captured: parameters are copied into the
  // coroutine's frame, while captures would die with the temporary lambda at the end of this
  // statement, long before the wait is over.
  startRoutine([](AdsHelper* self, bool isFull) -> engine::Routine {
    // Real time: the game's clock is frozen while some ads show.
    co_await engine::waitRealSeconds(kWatchdogSeconds);
    if (isFull) {
      self->waitCheckCbFullErr();
    } else {
      self->waitCheckCbGiftErr();
    }
  }(this, full));
}

void AdsHelper::waitStatusAdsShowErr() {
  reportMissedEndAt(kWatchShowing);
}

void AdsHelper::waitStatusAdsCloseErr() {
  reportMissedEndAt(kWatchInBackground);
}

// Checks both formats independently. The state goes to idle before the report, so a second call
// for the same show finds nothing to do.
void AdsHelper::reportMissedEndAt(int watchState) {
  if (statuschekAdsFullErr == watchState) {
    statuschekAdsFullErr = kWatchIdle;
    waitCheckCbFullErr();
  }
  if (statuschekAdsGiftErr == watchState) {
    statuschekAdsGiftErr = kWatchIdle;
    waitCheckCbGiftErr();
  }
}

AdsHelper::ShowStartUndo AdsHelper::beginShow(ShowKind kind, bool waitPopup) {
  ShowStartUndo undo{
      .countFullShowOfDay = countFullShowOfDay,
      .countGiftShowOfDay = countGiftShowOfDay,
      .isShowFulled = isShowFulled,
      .isAdsShowing = isAdsShowing,
      .typeFullGift = typeFullGift,
      .tFullShow = tFullShow,
      .tFull2Show = tFull2Show,
      .tGiftShow = tGiftShow,
      .tShowAdsCheckContinue = tShowAdsCheckContinue,
      .isFullCallMissCB = isFullCallMissCB,
      .isGiftCallMissCB = isGiftCallMissCB,
      .statuschekAdsFullErr = statuschekAdsFullErr,
      .statuschekAdsGiftErr = statuschekAdsGiftErr,
  };
  const std::int64_t t = GameHelper::CurrentTimeMilisReal();
  if (kind == ShowKind::Gift) {
    statuschekAdsGiftErr = kWatchShowing;
    isGiftCallMissCB = false;
    subCountShowGift();
    typeFullGift = 1;
    tGiftShow = t;
  } else {
    statuschekAdsFullErr = kWatchShowing;
    isFullCallMissCB = false;
    subCountShowFull();
    isShowFulled = true;
    typeFullGift = 0;
    tFullShow = t;
    if (kind == ShowKind::Full2) tFull2Show = t;
  }
  tShowAdsCheckContinue = t;
  setIsAdsShowing(true);
  if (waitPopup) {
    if (SDKManager* startUp = SDKManager::Instance()) {
      undo.openedWaitPopup = !startUp->isWaitPopupUp();
      startUp->showWait4ShowFull();
    }
  }
  return undo;
}

void AdsHelper::undoShow(const ShowStartUndo& undo) {
  if (undo.openedWaitPopup) {
    if (SDKManager* startUp = SDKManager::Instance()) startUp->closeWaitShowFull();
  }
  if (countFullShowOfDay != undo.countFullShowOfDay) {
    countFullShowOfDay = undo.countFullShowOfDay;
    keys::kCountShowFull.set(countFullShowOfDay);
  }
  if (countGiftShowOfDay != undo.countGiftShowOfDay) {
    countGiftShowOfDay = undo.countGiftShowOfDay;
    keys::kCountShowGift.set(countGiftShowOfDay);
  }
  isShowFulled = undo.isShowFulled;
  typeFullGift = undo.typeFullGift;
  tFullShow = undo.tFullShow;
  tFull2Show = undo.tFull2Show;
  tGiftShow = undo.tGiftShow;
  tShowAdsCheckContinue = undo.tShowAdsCheckContinue;
  isFullCallMissCB = undo.isFullCallMissCB;
  isGiftCallMissCB = undo.isGiftCallMissCB;
  statuschekAdsFullErr = undo.statuschekAdsFullErr;
  statuschekAdsGiftErr = undo.statuschekAdsGiftErr;
  setIsAdsShowing(undo.isAdsShowing);
}

void AdsHelper::showTransFullGift() {
  if (!bgFullGift) return;
  bgFullGift->setActive(false);
  if (engine::GameObject* child = firstChild(bgFullGift)) child->setActive(false);
  AdsProcessCB::Enqueue(
      [backdrop = bgFullGift->handle()] {
        engine::GameObject* bg = backdrop.get();
        if (!bg || !bg->activeInHierarchy()) return;
        if (engine::GameObject* child = firstChild(bg)) child->setActive(true);
      },
      kBackdropChildDelaySeconds);
}

// The close time is stamped even when no callback is wanted. isFull picks which time is written,
// whereas typeFullGift picks which format's state and callback are handled.
void AdsHelper::onclickCloseFullGift(bool isCallCb, bool isFull, bool isFull2) {
  if (bgFullGift) bgFullGift->setActive(false);
  const std::int64_t t = GameHelper::CurrentTimeMilisReal();
  if (isFull) {
    tFullShow = t;
    if (isFull2) tFull2Show = t;
  } else {
    tGiftShow = t;
  }
  if (!isCallCb) return;
  engine::logDebug(
      fmt::format("mysdk: ads helper onclickCloseFullGift typeFullGift={}", typeFullGift));
  // The showing flag, the watch state and the missed-callback flag are all settled before the
  // callback runs, so a callback that starts another show doesn't have its new state overwritten
  // here.
  setIsAdsShowing(false);
  if (typeFullGift != 0) {
    isGiftCallMissCB = true;
    statuschekAdsGiftErr = kWatchIdle;
    // Calls a local copy, so the callback can replace or clear the member without destroying the
    // function that is running.
    if (AdCallBack cb = _cbGiftShow) cb(AD_State::AD_SHOW_FAIL);
  } else {
    statuschekAdsFullErr = kWatchIdle;
    isFullCallMissCB = true;
    if (SDKManager* startUp = SDKManager::Instance()) startUp->closeWaitShowFull();
    if (AdCallBack cb = _cbFullShow) cb(AD_State::AD_SHOW_FAIL);
  }
}

void AdsHelper::logCountTotal() {
  ++countTotalShowAds;
  keys::kCountToShow.set(countTotalShowAds);
  // Pads to three digits without cutting longer numbers: 7 gives show_ads_total_007 and 1000 gives
  // show_ads_total_1000.
  const std::string name = fmt::format("show_ads_total_{:03}", countTotalShowAds);
  DUViviriv::logEvent(name);
  if (isAttributionCount(countTotalShowAds)) {
    platform::appsflyer::AttributionService::sendEvent(name, {});
  }
}

// An interstitial counts 2 points and a rewarded ad 3, so 10 and 4 of them make 32. With a step of
// 10 that rounds down to level 30, logged as SR_030. Points equal to the low limit still log
// nothing.
void AdsHelper::checkLogVipAds() {
  const int points = 2 * keys::kCountFullForPoints.get() + 3 * keys::kCountGiftForPoints.get();
  if (points <= LowPoint4LogVipAds) return;
  // A step of 0 or less would break the division, so it gives level 0.
  const int level =
      StepPoint4LogVipAds > 0 ? points / StepPoint4LogVipAds * StepPoint4LogVipAds : 0;
  // Each level is logged once on the way up: with a step of 10, 34 points are still level 30, and
  // the next event comes at 40.
  if (level == keys::kPointLastLogVipAds.get()) return;
  keys::kPointLastLogVipAds.set(level);
  DUViviriv::logEvent(fmt::format("SR_{:03}", level));
}

}  // namespace rodove::sdk
