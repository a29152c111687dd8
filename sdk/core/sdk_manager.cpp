// SDKManager: creation, the first frame, the end of the splash, the first-open ad and the
// per-frame steps.
#include "sdk/core/sdk_manager.hpp"

#include <fmt/format.h>

#include "engine/assets/resources.hpp"
#include "engine/core/application.hpp"
#include "engine/core/date_time.hpp"
#include "engine/core/development.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/statics.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/ui_layout.hpp"
#include "platform/android/android_classes.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/ads/object_ads_cf_keys.hpp"
#include "sdk/core/analytics/adjust_helper.hpp"
#include "sdk/core/api/log_event_api.hpp"
#include "sdk/core/app_config.hpp"
#include "sdk/core/game_res.hpp"
#include "sdk/core/identifier_mask.hpp"
#include "sdk/core/notify/notify_object.hpp"
#include "sdk/core/platform/game_helper.hpp"
#include "sdk/core/platform/game_helper_android.hpp"
#include "sdk/core/registered_instance.hpp"
#include "sdk/core/sdk_manager_keys.hpp"
#include "sdk/core/sdk_util.hpp"
#include "sdk/core/ui/sdk_popups.hpp"
#include "sdk/core/ui/splash_loading_ctr.hpp"

namespace rodove::sdk {
namespace {

namespace keys = sdk_manager_keys;
using rodove::plugin::Android::GameHelperAndroid;
using Slot = RegisteredInstance<SDKManager>;

// tcheckFirstShow at this value: the first-open wait is over.
constexpr float kWaitOver = 10000.0f;
// The first-open check runs at most every half second of the wait.
constexpr float kCheckEvery = 0.5f;
// Type 2 tries an interstitial once the wait has lasted this long.
constexpr float kInterstitialAfter = 12.0f;
// The wait popup shows this long before a first-open interstitial is asked for.
constexpr float kWaitPopupSeconds = 1.0f;
// A frozen clock is released by a held touch after this many frames.
constexpr int kFrozenFramesBeforeRelease = 201;
// A scale below this counts as a stopped clock: level time no longer adds up and the first-open
// wait runs on unscaled time.
constexpr float kMinTimeScale = 0.00001f;
constexpr double kSplashMinWait = 2.0;

// Both are static and outlive a manager, so without this the next run would skip its retention
// event and raise listeners left from the last one.
const bool kResetRegistered = engine::Statics::onReset([] {
  SDKManager::isLogRetenrion = false;
  SDKManager::CBFinishloadDing().clear();
});

// Both an SDK failure and a missing piece end the step with a log line and no throw.
template <class F>
void guarded(const char* what, F&& step) {
  // Only what derives from std::exception is caught. A step that throws leaves its result variable
  // untouched, so `shown` in doShowFirst stays false and the ad counts as not shown.
  try {
    step();
  } catch (const std::exception& e) {
    engine::logWarning(fmt::format("mysdk: ex={} ({})", e.what(), what));
  }
}

}  // namespace

// Static, so the retention event goes out at most once per run even if another manager starts.
bool SDKManager::isLogRetenrion = false;

// Built on first use, so listeners can subscribe before a manager exists.
engine::Event<>& SDKManager::CBFinishloadDing() {
  static engine::Event<> event;
  return event;
}

// Null until a manager has woken, and again once that one is destroyed.
SDKManager* SDKManager::Instance() {
  return Slot::get();
}

SDKManager& SDKManager::CreateInScene(engine::Scene& scene) {
  // A repeated call must stop here, before it builds a second object and canvas.
  if (SDKManager* existing = Slot::get()) return *existing;
  registerSdkPopupTemplates();
  engine::GameObject& object = scene.create("SDKManager");
  scene.keepAcrossLoads(object);
  engine::GameObject* canvas =
      engine::UiLayout::buildFromAsset(scene, nullptr, "ui/sdk/sdk_canvas.json");
  // The canvas is built without a parent, so keeping the manager's object would not keep it.
  if (canvas) scene.keepAcrossLoads(*canvas);
  // A missing canvas or path gives an empty handle instead of failing; start() copes with that for
  // CanvasLoading by passing no parent.
  auto part = [&](const char* path) {
    engine::Transform* found = canvas ? canvas->transform().find(path) : nullptr;
    return found ? found->gameObject().handle() : engine::Handle<engine::GameObject>();
  };
  // Scene values first, as a scene file sets them before the object wakes.
  SDKManager& manager = object.add<SDKManager>();
  manager.CanvasLoading = part("CanvasLoading");
  manager.canvasUpdate = part("CanvasUpdate");
  manager.PopupShowFirstAds = part("Popups/PopupShowFirstAds");
  return manager;
}

void SDKManager::awake() {
  // This comes first so that the level already applies to the log lines below.
  if (isDisableLog) {
    engine::Log::setPrintLevel(engine::LogLevel::Error);
  }
  // A duplicate leaves before primary_ is set, and without it start() and update() do nothing, so
  // the counters and dates below are touched by one manager only.
  if (Slot::get() && Slot::get() != this) {
    gameObject().scene().destroy(gameObject());
    return;
  }
  Slot::claim(this);
  primary_ = true;

  // The count includes this run, so 1 means the first one, and the current version is then kept as
  // the install version.
  counSessionGame = keys::kCountPlay.get() + 1;
  keys::kCountPlay.set(counSessionGame);
  if (counSessionGame == 1) keys::kVerAppInstall.set(AppConfig::verapp);
  engine::logDebug(fmt::format("mysdk: ver app install={}", keys::kVerAppInstall.get()));

  mediaType = static_cast<MediaSourceType>(keys::kMediaType.get());
  if (mediaType != MediaSourceType::ironsource_int) {
    if (AdsHelper* ads = AdsHelper::Instance()) ads->statusLogicIron = 0;
  }
  mediaCampain = keys::kMediaCampaign.get();
  totalTimePlayGame = keys::kTotalPlayTime.get();
  GameRes::transLevelOld2New();

  CBPauseGame = nullptr;
  flagTimeScale = 0;
  isShowWaitShowfull = 0;
  stateShowFirstAds = 0;
  isAllowShowFirstOpen = true;
  // True means the first-open ad is still to come. onFirstAdShow() clears it, and doShowFirst()
  // refuses from then on.
  isAdsShowFirsted = true;
  timeWhenGetOnline = -1;
  timeOnline = -1;

  // isNewDay() stores today's date as it answers, so a second call on the same day gives false.
  // The answer is kept here for start().
  flagNewDay = isNewDay();
  statusCheckFollowPlay = keys::kStatusPlay.get();
}

// Compares year, then month, then day. With 31 January stored and 1 February today, the day is
// smaller but the month decides, so the day is new. A clock set back gives false and leaves the
// stored date alone.
bool SDKManager::isNewDay() {
  const int day = keys::kDay.get();
  const int month = keys::kMonth.get();
  const int year = keys::kYear.get();
  const engine::DateTime today = engine::DateTime::now();
  const bool newDay = year < today.year() || (year == today.year() && month < today.month()) ||
                      (year == today.year() && month == today.month() && day < today.day());
  if (!newDay) return false;
  engine::logDebug("mysdk: SdkManager new day");
  keys::kDay.set(today.day());
  keys::kMonth.set(today.month());
  keys::kYear.set(today.year());
  return true;
}

void SDKManager::start() {
  if (!primary_) return;
  engine::logDebug("mysdk: sdkmanager " +
                   maskIdentifier(engine::Application::deviceUniqueIdentifier()));
  AdsHelper* ads = AdsHelper::Instance();
  if (AdsHelper::isRemoveAds(0)) {
    engine::logDebug("mysdk: sdkmanager removeads not show first");
    tcheckFirstShow = kWaitOver;
  } else if (ads) {
    const int gate = ads->isShowOpenAds(true);
    if (gate == 0 || gate == 1) {
      engine::logDebug(fmt::format("mysdk: sdkmanager isshowopen={0}", gate));
      tcheckFirstShow = kWaitOver;
    }
  }
  if (!ads) {
    engine::logWarning("mysdk: sdkmanager has no ad facade; the start-up steps are skipped");
    return;
  }

  if (flagShowSplashLoading == 0) {
    onSplashFinishLoding(false);
  } else if (flagShowSplashLoading == 1) {
    engine::GameObject* parent = CanvasLoading.get();
    engine::GameObject* splash = engine::Resources::instantiate(
        "Popup/PopupSplashLoading", parent ? &parent->transform() : nullptr);
    SplashLoadingCtr* ctr = splash ? splash->get<SplashLoadingCtr>() : nullptr;
    if (ctr) {
      splashLoadingCtr = ctr->handleAs<SplashLoadingCtr>();
      ctr->showLoading(static_cast<float>(keys::kSplashTime.get()), 0,
                       static_cast<float>(kSplashMinWait));
      // Only a running splash holds app-open ads back: its end allows them again.
      guarded("setAllowShowOpen", [] { GameHelperAndroid::setAllowShowOpen(false); });
    } else {
      // Without the splash nothing would ever end it.
      engine::logWarning("mysdk: sdkmanager has no splash; the splash ends at once");
      onSplashFinishLoding(false);
    }
  } else {
    engine::logDebug(
        "mysdk: sdkmanager let call when finish loading onSplashFinishLoading "
        "!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
    isAllowShowFirstOpen = false;
    guarded("setAllowShowOpen", [] { GameHelperAndroid::setAllowShowOpen(false); });
  }

  startRoutine(loginLog());
  loadMoreGame();
  downMoreGame();

  if (flagNewDay && !isLogRetenrion) {
    isLogRetenrion = true;
    engine::logDebug("mysdk: Adjust Helper log retention");
    AdjustHelper::LogEvent(AdjustEventName::Retention, {});
  }

  startRoutine(notificationSetUp());

  if (statusCheckFollowPlay == 1) onEndGame(LevelPassStatus::EndOther, "terminate");

  engine::logDebug("mysdk: sdkmanager ShowCMP");
  if (GameHelper* platform = GameHelper::Instance()) {
    guarded("showCMP", [platform] { platform->showCMP(); });
  }
}

// Real time for every SDK wait: an ad may hold the game's clock at 0.
engine::Routine SDKManager::loginLog() {
  // The waits add up: the login is logged about 2.05 seconds after the start and pushMemLog
  // follows at about 7.05.
  co_await engine::waitRealSeconds(0.05);
  co_await engine::waitRealSeconds(2.0);
  Myapi::LogEventApi::Instance().logLogin();
  co_await engine::waitRealSeconds(5.0);
  Myapi::LogEventApi::Instance().pushMemLog();
}

engine::Routine SDKManager::notificationSetUp() {
  // Real time, started on the first frame.
  co_await engine::waitRealSeconds(10.0);
  guarded("setupEnviromentNotify", [] {
    GameHelperAndroid::setupEnviromentNotify(platform::android::kActivityClass, "app_icon");
  });
  const auto text = engine::Resources::loadText("LocalNotify/Android/dataNotify");
  // No schedule file is a normal case and ends quietly; a file that cannot be read as a schedule
  // is logged.
  if (!text) co_return;
  const auto schedule = NotifyObject::fromJson(*text);
  if (!schedule) {
    engine::logWarning("mysdk: sdkmanager the notification data is not a schedule");
    co_return;
  }
  // Only a higher version goes on: with 3 stored, a schedule of version 3 stops here and one of
  // version 4 passes.
  if (schedule->ver <= keys::kVerDataNoti.get()) co_return;
  // Stored before the hand-over, so an empty or failed schedule is not tried again until its
  // version rises.
  keys::kVerDataNoti.set(schedule->ver);
  if (schedule->data.empty()) co_return;
  const std::string data = schedule->data2String();
  guarded("setupLocalNotifyNotify", [&data] { GameHelperAndroid::setupLocalNotifyNotify(data); });
}

void SDKManager::onSplashFinishLoding(bool isSetAllowShowFirstOpen) {
  if (isSetAllowShowFirstOpen) isAllowShowFirstOpen = true;
  // Raised before the ad is tried, so listeners run before doShowFirst() can stop the clock.
  CBFinishloadDing().raise();
  if (GameHelper::Instance()) {
    guarded("setAllowShowOpen", [] { GameHelperAndroid::setAllowShowOpen(true); });
  }
  const int showFirstOpen = keys::kShowFirstOpen.get();
  engine::logDebug(
      fmt::format("mysdk: SdkManager doShowFirst onfn loading isfirst={}, counSessionGame={}",
                  showFirstOpen, counSessionGame));
  // The first run tries no ad here unless kShowFirstOpen holds 1; later runs try regardless of it.
  if (counSessionGame > 1 || showFirstOpen == 1) doShowFirst(false, false);
  if (AdsHelper* ads = AdsHelper::Instance()) {
    // Only mode 2 keeps the per-frame first-open check running after the splash.
    if (ads->currConfig.OpenAdIsShowFirstOpen != 2) isAllowShowFirstOpen = false;
  }
}

// Closes both ways to a first-open ad: the counter ends the per-frame wait and the cleared flag
// makes doShowFirst() return false.
void SDKManager::onFirstAdShow() {
  tcheckFirstShow = kWaitOver;
  isAdsShowFirsted = false;
}

void SDKManager::freezeForAd(bool frozen) {
  SDKManager* manager = Instance();
  if (manager) {
    manager->setFrozen(frozen);
  } else {
    engine::Time::setTimeScale(frozen ? 0.0f : 1.0f);
  }
  if (manager && manager->CBPauseGame) manager->CBPauseGame(frozen);
}

// Setting flagTimeScale to 1 also arms stepFrozenClockGuard(), and 0 disarms it. Code that sets
// the time scale directly, as the popup wait does, leaves the guard as it was.
void SDKManager::setFrozen(bool frozen) {
  flagTimeScale = frozen ? 1 : 0;
  engine::Time::setTimeScale(frozen ? 0.0f : 1.0f);
}

bool SDKManager::doShowFirst(bool isSetAllowShowFirst, bool isAllow) {
  engine::logDebug(
      fmt::format("mysdk: doShowFirst isSetAllowShowFirst={0}, isAllow={1}, isAdsShowFirsted={2}",
                  isSetAllowShowFirst, isAllow, isAdsShowFirsted));
  if (!isAdsShowFirsted) return false;
  AdsHelper* ads = AdsHelper::Instance();
  if (ads && ads->isShowFulled) {
    hideWaitPopup();
    engine::Time::setTimeScale(1.0f);
    return false;
  }
  if (isSetAllowShowFirst) isAllowShowFirstOpen = isAllow;
  GameHelper* platform = GameHelper::Instance();
  bool shown = false;
  if (platform) {
    guarded("showAppOpenAdFirst", [&] { shown = platform->showAppOpenAdFirst(); });
  } else {
    engine::logWarning("mysdk: doShowFirst has no platform facade");
  }
  if (shown) {
    engine::logDebug("mysdk: doShowFirst show");
    tcheckFirstShow = kWaitOver;
    freezeForAd(true);
    return true;
  }
  engine::logDebug("mysdk: doShowFirst not show");
  hideWaitPopup();
  setFrozen(false);
  return false;
}

void SDKManager::update() {
  if (!primary_) return;
  const float scale = engine::Time::timeScale();
  if (statusCheckFollowPlay == 1 && scale >= kMinTimeScale) {
    duarationPlayLv += engine::Time::unscaledDeltaTime();
  }
  AdsHelper* ads = AdsHelper::Instance();
  if (!ads) return;
  const float frameTime =
      scale <= kMinTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
  stepFirstOpenWait(frameTime);
  if (stateShowFirstAds == 1) {
    timeCount4ShowFirstAds += engine::Time::unscaledDeltaTime();
    if (timeCount4ShowFirstAds >= kWaitPopupSeconds) {
      stateShowFirstAds = 0;
      engine::logDebug("mysdk: SdkManager doShowFirst Update5");
      // The popup froze the clock for the show it waited for; a refused show (one already
      // made by a native ad meanwhile too) gives it back, as no end of a show will.
      if (!doShowFirst(false, false)) {
        hideWaitPopup();
        setFrozen(false);
      }
    }
  }
  stepFrozenClockGuard();
  if (isShowWaitShowfull > 0) {
    --isShowWaitShowfull;
    if (isShowWaitShowfull == 0) hideWaitPopup();
  }
}

// Needs an AdsHelper, which update() checks before calling. The count runs up to the configured
// wait, after which the method returns at its first test; setting the count to kWaitOver is how
// the wait is ended early.
void SDKManager::stepFirstOpenWait(float frameTime) {
  AdsHelper* ads = AdsHelper::Instance();
  const int type = ads->currConfig.OpenAdShowtype;
  const float wait = static_cast<float>(ads->currConfig.OpenAdTimeWaitShowFirst);
  if (tcheckFirstShow >= wait) return;
  tcheckFirstShow += frameTime;
  if (ads->isShowFulled) {
    tcheckFirstShow = kWaitOver;
    return;
  }
  // With the last check at 1.0, counts of 1.2 and 1.4 return here and 1.5 goes on. The frame that
  // reaches the full wait also passes, since it is the last one to get this far.
  if (tcheckFirstShow - tpreCheck < kCheckEvery && tcheckFirstShow < wait) return;
  tpreCheck = tcheckFirstShow;
  // Time has already been added, so a spell in which the ad is not allowed still uses up the wait.
  if (!isAllowShowFirstOpen) return;
  // These types look for a loaded native open ad at each check. Types 0 and 4 otherwise let the
  // wait run out. With a wait of 20, type 2 also goes ahead from 12 seconds on if an interstitial
  // is ready, and makes a last try at 20. With a wait of 12 or less that middle step is not
  // reached, because the end of the wait is tested first.
  if (type == 0 || type == 2 || type == 4) {
    bool nativeLoaded = false;
    guarded("isOpenAdLoaded", [&] { nativeLoaded = GameHelperAndroid::isOpenAdLoaded(); });
    if (nativeLoaded) {
      tcheckFirstShow = kWaitOver;
      engine::logDebug("mysdk: SdkManager doShowFirst Update1");
      doShowFirst(false, false);
    } else if (tcheckFirstShow >= wait) {
      if (type == 2 && !ads->isShowFulled) {
        stateShowFirstAds = 0;
        engine::logDebug("mysdk: SdkManager doShowFirst Update2");
        doShowFirst(false, false);
      }
    } else if (tcheckFirstShow >= kInterstitialAfter && type == 2 &&
               ads->isFull4Show(true, true, true)) {
      tcheckFirstShow = kWaitOver;
      engine::logDebug("mysdk: SdkManager doShowFirst Update3");
      doShowFirst(false, false);
    }
    return;
  }
  // The remaining types go by the interstitial: once one is ready, the popup opens and update()
  // calls doShowFirst() a second later. If none is ready in time, only type 3 makes a last try.
  if (ads->isFull4Show(true, true, true)) {
    tcheckFirstShow = kWaitOver;
    stateShowFirstAds = 1;
    showWaitCommon();
    // Frozen until the interstitial is asked for; the popup's count runs in real time.
    engine::Time::setTimeScale(0.0f);
    timeCount4ShowFirstAds = 0.0f;
    engine::logDebug("mysdk: sdkmanager wait show first ok");
  } else if (tcheckFirstShow >= wait && type == 3) {
    tcheckFirstShow = kWaitOver;
    engine::logDebug("mysdk: SdkManager doShowFirst Update4");
    doShowFirst(false, false);
  }
}

// flagTimeScale is both flag and counter: setFrozen(true) makes it 1 and each frozen frame adds 1,
// so it reaches 201 on the 200th. From then on a held touch frees the clock; without one the
// freeze lasts. Comparing with exactly 0 works because setFrozen() writes 0.0f itself.
void SDKManager::stepFrozenClockGuard() {
  if (flagTimeScale < 1 || engine::Time::timeScale() != 0.0f) return;
  ++flagTimeScale;
  // A show whose end never comes cannot keep the game frozen once the player holds a touch.
  if (engine::Input::pointerHeld() && flagTimeScale >= kFrozenFramesBeforeRelease) {
    SdkUtil::logd("ads SDKManager flagTimeScale resumegame");
    setFrozen(false);
    hideWaitPopup();
  }
}

// Called with true and with false, and closes the wait either way.
void SDKManager::onApplicationPause(bool paused) {
  engine::logDebug(fmt::format("mysdk: sdkmanager application pause={}", paused));
  closeWaitShowFull();
}

// A duplicate destroyed by awake() may pass here too; release() clears the slot only for the
// registered manager.
void SDKManager::onDestroy() {
  Slot::release(this);
}

// A stored 1 wins even over removed ads. stored() is used so that the key's declared default does
// not count: with nothing stored the value is -1. After that, removed ads mean no splash, a
// missing AdsHelper means a splash, and otherwise a gate of 0 or below shows it.
bool SDKManager::isShowSplash() const {
  if (object_ads_cf_keys::kOpenAdShowat.stored().value_or(-1) == 1) return true;
  if (AdsHelper::isRemoveAds(0)) return false;
  AdsHelper* ads = AdsHelper::Instance();
  return !ads || ads->isShowOpenAds(true) <= 0;
}

// Unlike the call in start(), this one is not guarded, so an exception reaches the caller.
void SDKManager::ShowCMPiOS() {
  if (GameHelper* platform = GameHelper::Instance()) platform->showCMP();
}

}  // namespace rodove::sdk
