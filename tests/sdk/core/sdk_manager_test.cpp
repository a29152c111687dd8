#include "sdk/core/sdk_manager.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/resources.hpp"
#include "engine/core/application.hpp"
#include "engine/core/date_time.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/net/fake_http_transport.hpp"
#include "engine/net/http_service.hpp"
#include "engine/net/reachability.hpp"
#include "engine/render/image.hpp"
#include "platform/android/device_profile.hpp"
#include "platform/android/helper_library.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/core/cache/down_load_util.hpp"
#include "sdk/core/cache/file_handler.hpp"
#include "sdk/core/cache/image_loader.hpp"
#include "sdk/core/du_viviriv.hpp"
#include "sdk/core/game_res.hpp"
#include "sdk/core/main_thread_dispatcher.hpp"
#include "sdk/core/platform/game_helper.hpp"
#include "sdk/core/prefs/prefs_base.hpp"
#include "sdk/core/sdk_manager_keys.hpp"
#include "sdk/core/ui/popup_no_connection_ctr.hpp"
#include "sdk/core/ui/rate_popup_ctl.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using platform::android::HelperLibrary;
using rodove::sdk::AdsHelper;
using rodove::sdk::GameHelper;
using rodove::sdk::LevelPassStatus;
using rodove::sdk::PrefsBase;
using rodove::sdk::SDKManager;
using rodove::sdk::TypeDif;
using testing_support::EngineTest;

// The SDK's first scene without a splash: dispatcher, ad facade, platform facade, start-up.
class SDKManagerTest : public EngineTest {
 protected:
  // The base set-up has to come first, because prepare() already uses the scene.
  void SetUp() override {
    EngineTest::SetUp();
    prepare();
  }

  // Kept apart from launch() so that a test can still change preferences or the clock after a
  // restart and before start-up reads them.
  void prepare() {
    auto p = platform::android::DeviceProfile::defaults();
    p.answers = false;
    platform::android::DeviceProfile::install(p);
    rodove::sdk::MainThreadDispatcher::CreateInScene(scene());
  }

  // Builds the scene; `beforeStart` sets scene values before the first frame.
  SDKManager& launch(const std::function<void(SDKManager&, AdsHelper&)>& beforeStart = {}) {
    AdsHelper& ads = scene().create("AdsHelper").add<AdsHelper>();
    GameHelper::CreateInScene(scene());
    SDKManager& manager = SDKManager::CreateInScene(scene());
    // Set before `beforeStart` runs, so a test that wants the splash can turn it back on there.
    manager.flagShowSplashLoading = 0;
    if (beforeStart) beforeStart(manager, ads);
    // Start-up work happens in this frame, so the returned manager has already lived one frame
    // when a test begins to count time.
    step();
    return manager;
  }

  // Stands for closing and reopening the game. Stored preferences carry over, so the launch count
  // goes on from 1 to 2, but the scene is gone and the test has to call launch() again for a new
  // manager.
  void nextLaunch() {
    restartEngine();
    prepare();
  }

  static PrefsBase& prefs() { return PrefsBase::Instance(); }

  // The analytics events logged so far (queued: no analytics hub runs here).
  static std::vector<std::string> events() {
    // Names come out in logging order and the queue is not emptied here. A test that wants only
    // its own events notes the size first and cuts that many off the front.
    std::vector<std::string> names;
    for (const auto& e : rodove::sdk::DUViviriv::listWaitLog) names.push_back(e.nameevent);
    return names;
  }

  // Ticks are 100 ns, so 10,000 of them make a millisecond. With the default hour of 12, utc(1970,
  // 1, 1) gives 43,200,000, noon on the first day of the epoch.
  static std::int64_t utc(int y, int mo, int d, int h = 12) {
    return (engine::DateTime(y, mo, d, h, 0, 0, 0, engine::DateKind::Utc).ticks() -
            engine::DateTime::kUnixEpochTicks) /
           10000;
  }
};

TEST_F(SDKManagerTest, EachLaunchIsCountedAndTheFirstStoresTheInstalledVersion) {
  SDKManager& first = launch();
  EXPECT_EQ(SDKManager::Instance(), &first);
  EXPECT_EQ(first.counSessionGame, 1);
  EXPECT_EQ(prefs().getInt("mem_gl_count_play", 0), 1);
  EXPECT_EQ(prefs().getInt("mem_ver_app_ins", 0), 10);
  EXPECT_TRUE(engine::Log::contains("mysdk: ver app install=10"));
  nextLaunch();
  // A value other than the current version's 10 is needed here: had the second launch written the
  // version again, an untouched 10 would look the same as a rewritten one.
  prefs().setInt("mem_ver_app_ins", 7);  // an older install
  EXPECT_EQ(launch().counSessionGame, 2);
  EXPECT_EQ(prefs().getInt("mem_ver_app_ins", 0), 7);
}

TEST_F(SDKManagerTest, ASecondStartUpObjectDestroysItself) {
  SDKManager& first = launch();
  auto& second = scene().create("SDKManager 2").add<SDKManager>();
  // The duplicate has to be gone by the end of this frame. After it, `second` refers to a
  // destroyed object, so the check looks the object up by name.
  step();
  EXPECT_EQ(SDKManager::Instance(), &first);
  EXPECT_EQ(prefs().getInt("mem_gl_count_play", 0), 1);  // not counted twice
  EXPECT_EQ(scene().find("SDKManager 2"), nullptr);
  (void)second;
}

// Each case takes two launches: the first stores the `before` day, the second compares the `after`
// day with it.
TEST_F(SDKManagerTest, ANewDayIsSeenAtCreationOnlyAndNeverWhenTheClockGoesBack) {
  struct Case {
    const char* what;
    std::int64_t before, after;
    bool newDay;
  };
  const Case cases[] = {
      {"midnight", utc(2026, 3, 5, 23), utc(2026, 3, 6, 0), true},
      {"month end", utc(2026, 1, 31), utc(2026, 2, 1), true},
      {"year end", utc(2025, 12, 31), utc(2026, 1, 1), true},
      {"same day", utc(2026, 3, 5, 1), utc(2026, 3, 5, 22), false},
      {"clock moved back", utc(2026, 3, 5), utc(2026, 3, 4), false},
      {"clock moved back a year", utc(2026, 1, 1), utc(2025, 12, 31), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    nextLaunch();
    // Preferences survive from case to case. Without this reset, the "midnight" case would leave 6
    // March 2026 stored, and the next case, starting on 31 January, would look like a clock moved
    // back and fail the first expectation.
    for (const char* key : {"mem_day_4new", "mem_month_4new", "mem_year_4new"}) {
      prefs().setInt(key, -1);
    }
    clock().set(c.before);
    EXPECT_TRUE(launch().flagNewDay);  // never seen a day before
    nextLaunch();
    clock().set(c.after);
    SDKManager& manager = launch();
    EXPECT_EQ(manager.flagNewDay, c.newDay);
    const engine::DateTime stored(
        prefs().getInt("mem_year_4new", 0), prefs().getInt("mem_month_4new", 0),
        prefs().getInt("mem_day_4new", 0), 0, 0, 0, 0, engine::DateKind::Utc);
    // Cuts a millisecond stamp down to midnight UTC, so it can be compared with a date rebuilt
    // from the stored year, month and day.
    const auto day = [](std::int64_t ms) {
      return engine::DateTime(engine::DateTime::kUnixEpochTicks + ms * 10000, engine::DateKind::Utc)
          .date();
    };
    // A clock that went back must not overwrite the stored day: with 5 March stored and the clock
    // at 4 March, 5 March stays. Otherwise the return to 5 March would count as a new day a second
    // time.
    EXPECT_EQ(stored.ticks(), (c.newDay ? day(c.after) : day(c.before)).ticks());
    // Seen only at creation: a day passing during the run changes nothing.
    clock().advance(2 * 86400000LL);
    run(0.5);
    EXPECT_EQ(manager.flagNewDay, c.newDay);
  }
}

// One level runs through all the steps, so each expected value is the running total and not the
// time of the last step.
TEST_F(SDKManagerTest, PlayTimeCountsOnlyWhileALevelIsOpenAndTheClockRuns) {
  SDKManager& manager = launch();
  run(1.0);
  EXPECT_EQ(manager.duarationPlayLv, 0.0f);
  manager.onPlayGame(3, LevelPassStatus::Play, "menu", "", TypeDif::Normal);
  run(2.0);
  EXPECT_NEAR(manager.duarationPlayLv, 2.0f, 0.05f);
  engine::Time::setTimeScale(0.0f);
  run(5.0);
  EXPECT_NEAR(manager.duarationPlayLv, 2.0f, 0.05f);
  engine::Time::setTimeScale(0.000005f);  // below the threshold: not running
  run(1.0);
  EXPECT_NEAR(manager.duarationPlayLv, 2.0f, 0.05f);
  engine::Time::setTimeScale(0.5f);  // counted in real time
  // At half speed 0.9 s of real time adds 0.9 and not 0.45, which brings the total to 2.9. That
  // figure also separates cutting (2) from rounding (3) in the stored total.
  run(0.9);
  EXPECT_NEAR(manager.duarationPlayLv, 2.9f, 0.05f);
  manager.onEndGame(LevelPassStatus::Win, "level");
  EXPECT_EQ(manager.totalTimePlayGame, 2);  // 2.9 s cut to whole seconds
  EXPECT_EQ(prefs().getInt("mem_tot_tim_gpla", 0), 2);
  // Ending the level stops the count but does not reset it; the 2.9 stays readable.
  run(1.0);
  EXPECT_NEAR(manager.duarationPlayLv, 2.9f, 0.05f);
}

TEST_F(SDKManagerTest, TheLevelHooksLogTheirEvents) {
  struct Case {
    LevelPassStatus status;
    std::vector<std::string> endEvents;
  };
  // The "again" results log the plain event first and their own second, so a count of wins or
  // losses includes the repeated ones. End4Re has no name of its own and shares "endother" with
  // EndOther.
  const Case cases[] = {
      {LevelPassStatus::Win, {"level_007_win"}},
      {LevelPassStatus::WinAgain, {"level_007_win", "level_007_winagain"}},
      {LevelPassStatus::Lose, {"level_007_lose"}},
      {LevelPassStatus::LoseAgain, {"level_007_lose", "level_007_loseagain"}},
      {LevelPassStatus::Skip, {"level_007_skip"}},
      {LevelPassStatus::EndOther, {"level_007_endother"}},
      {LevelPassStatus::End4Re, {"level_007_endother"}},
  };
  SDKManager& manager = launch();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.status));
    const std::size_t before = events().size();
    manager.onPlayGame(7, LevelPassStatus::Play, "menu", "", TypeDif::Easy);
    manager.onEndGame(c.status, "result");
    auto names = events();
    // The queue still holds the events of start-up and of earlier cases; only what this case added
    // is compared.
    names.erase(names.begin(), names.begin() + static_cast<long>(before));
    std::vector<std::string> expected = {"level_007_play"};
    expected.insert(expected.end(), c.endEvents.begin(), c.endEvents.end());
    EXPECT_EQ(names, expected);
  }
  const std::size_t before = events().size();
  // The level number is padded to three digits, so 12 becomes "012" while 1234 stays whole. A
  // non-empty fourth argument goes between "level_" and the number. PlayRe and PlayAgain log a
  // plain "play" first, as the repeated endings do.
  manager.onPlayGame(12, LevelPassStatus::PlayRe, "menu", "boss", TypeDif::Hard);
  manager.onEndGame(LevelPassStatus::LoseAgain, "result");
  manager.onPlayGame(1234, LevelPassStatus::PlayAgain, "menu", "", TypeDif::Hard);
  auto names = events();
  names.erase(names.begin(), names.begin() + static_cast<long>(before));
  EXPECT_EQ(names, (std::vector<std::string>{"level_boss_012_play", "level_boss_012_playre",
                                             "level_boss_012_lose", "level_boss_012_loseagain",
                                             "level_1234_play", "level_1234_playagain"}));
  // Both levels were opened as Hard, which is stored as 2.
  EXPECT_EQ(prefs().getInt("mem_dif_play_4_log", 0), 2);
}

TEST_F(SDKManagerTest, HooksInTheWrongOrderLogAndGoOn) {
  SDKManager& manager = launch();
  // No level is open yet, so this end has no matching play.
  manager.onEndGame(LevelPassStatus::Win, "result");
  EXPECT_TRUE(engine::Log::contains(
      "mysdk: Follow Play game is wrong, let double check play game!!!!!!!!!!!!"));
  manager.onPlayGame(2, LevelPassStatus::Play, "menu", "", TypeDif::Easy);
  manager.onPlayGame(2, LevelPassStatus::Play, "menu", "", TypeDif::Easy);
  EXPECT_TRUE(engine::Log::contains(
      "mysdk: Follow Play game is wrong, let double check end game!!!!!!!!!!!!"));
  // 1 marks an open level. The second play in a row leaves it at 1 and does not add up, so a
  // single end is enough to close it.
  EXPECT_EQ(manager.statusCheckFollowPlay, 1);
}

TEST_F(SDKManagerTest, ALevelLeftOpenByAKillEndsAsTerminateAtTheNextLaunch) {
  launch().onPlayGame(4, LevelPassStatus::Play, "menu", "", TypeDif::Easy);
  // Restarting without onEndGame leaves the open mark and the level number behind in the
  // preferences.
  nextLaunch();  // the previous run never reached onEndGame
  SDKManager& manager = launch();
  EXPECT_EQ(manager.statusCheckFollowPlay, 0);
  // The fallback of 1 makes a missing key fail too: start-up must really have written the 0.
  EXPECT_EQ(prefs().getInt("mem_status_play", 1), 0);
  const auto names = events();
  // The new manager was never told about a level, so the 4 in the name can only come from storage.
  // The name is searched for, which leaves room for other events logged by start-up.
  EXPECT_NE(std::find(names.begin(), names.end(), "level_004_endother"), names.end());
}

TEST_F(SDKManagerTest, TheConnectionCheckOverReachabilityLaunchesAndLevels) {
  struct Case {
    bool online;
    int launches;
    int level;
    bool passes;
  };
  // Online passes whatever the counts are. Offline passes only with fewer than 10 launches and a
  // level below 50: 9 launches at level 49 pass, while 10 launches or level 50 alone is enough to
  // fail.
  const Case cases[] = {
      {true, 50, 90, true},  {false, 3, 10, true}, {false, 10, 10, false}, {false, 3, 50, false},
      {false, 3, 60, false}, {false, 9, 49, true}, {true, 3, 60, true},
  };
  SDKManager& manager = launch();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.online) + " " + std::to_string(c.launches) + " " +
                 std::to_string(c.level));
    engine::Reachability::setOverride(c.online);
    prefs().setInt("mem_gl_count_play", c.launches);
    rodove::sdk::GameRes::SetLevel(rodove::sdk::Level_type::Common, c.level);
    // The popup is kept between cases. If it stayed visible after a failing case, the next passing
    // one would seem to have shown it. It does not exist before the first failure, hence the
    // check.
    if (manager.PopupLoseConnection) manager.PopupLoseConnection->gameObject().setActive(false);
    EXPECT_EQ(manager.checkConnection("No connection", "Connect to play on"), c.passes);
    const bool popupShown =
        manager.PopupLoseConnection && manager.PopupLoseConnection->gameObject().activeSelf();
    EXPECT_EQ(popupShown, !c.passes);
  }
  // The thresholds are remote values.
  engine::Reachability::setOverride(false);
  // The last case left 3 launches and level 60. Offline, level 60 fails against the limit of 50
  // but passes once both limits are 100.
  prefs().setInt("cf_count_open_checkcon", 100);
  prefs().setInt("cf_lv_checkcon", 100);
  EXPECT_TRUE(manager.checkConnection("", ""));
}

TEST_F(SDKManagerTest, WithoutThePopupsParentTheConnectionCheckStillAnswers) {
  // The parent for the connection popup is found through this popup, so clearing it leaves nowhere
  // to attach one.
  SDKManager& manager = launch([](SDKManager& m, AdsHelper&) { m.PopupShowFirstAds = {}; });
  engine::Reachability::setOverride(false);
  // 20 launches are past the limit of 10, so the check fails whatever the level is. The refusal
  // must come back even though no popup can be shown.
  prefs().setInt("mem_gl_count_play", 20);
  EXPECT_FALSE(manager.checkConnection("No connection", "Connect to play on"));
  EXPECT_TRUE(
      engine::Log::contains("mysdk: sdkmanager has no parent for Popup/PopupNotConnection"));
}

// The first-open wait: type T, W seconds, with the native app-open ad loaded at a given time
// (or never). The gate answers 2 so the wait runs.
class FirstOpenWaitTest : public SDKManagerTest {
 protected:
  // A first launch, so the end of the splash shows nothing by itself.
  SDKManager& startWait(int type, int waitSeconds) {
    // Start-up adds one to this, which makes the run launch number 1. Cases in a loop need it
    // written each time, since the count survives restarts.
    prefs().setInt("mem_gl_count_play", 0);
    prefs().setInt("cf_open_ad_showat", 1);
    prefs().setInt("cf_open_ad_level_show", 1);
    prefs().setInt("cf_open_ad_show_firstopen", 2);
    prefs().setInt("cf_open_ad_type", type);
    // The type and the mode are set both in the preferences and in the facade's current
    // configuration, and the wait length in the latter. All of it has to be there before the first
    // frame, when start-up decides whether to wait.
    return launch([type, waitSeconds](SDKManager&, AdsHelper& ads) {
      ads.currConfig.OpenAdShowtype = type;
      ads.currConfig.OpenAdTimeWaitShowFirst = waitSeconds;
      ads.currConfig.OpenAdIsShowFirstOpen = 2;
    });
  }
};

TEST_F(FirstOpenWaitTest, OverTheTypesWithTheNativeAdEarlyLateOrNever) {
  struct Case {
    int type;
    double loadedAt;  // < 0: never
    double askedBy;   // when the native show has been asked for; < 0: never
    const char* line;
  };
  // Types 0, 2 and 4 ask for the native ad soon after it is loaded. When it never loads, types 2
  // and 3 still ask once the 20 s are up, while types 0, 1 and 4 let the wait end without a show.
  const Case cases[] = {
      {0, 0.0, 0.1, "Update1"},   {0, 5.0, 5.6, "Update1"}, {0, -1.0, -1.0, nullptr},
      {2, 0.0, 0.1, "Update1"},   {2, 8.0, 8.6, "Update1"}, {2, -1.0, 20.1, "Update2"},
      {4, 3.0, 3.6, "Update1"},   {4, -1.0, -1.0, nullptr}, {1, -1.0, -1.0, nullptr},
      {3, -1.0, 20.1, "Update4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " loaded at " + std::to_string(c.loadedAt));
    nextLaunch();
    // A load time of 0 means loaded before start-up; later times are applied inside the loop.
    HelperLibrary::setOpenAdLoaded(c.loadedAt == 0.0);
    SDKManager& manager = startWait(c.type, 20);
    double t = 0.0;
    bool asked = false;
    double askedAt = -1.0;
    while (t < 25.0) {
      // Set before the step, so the frame that reaches the load time can already see the ad.
      if (c.loadedAt > 0.0 && t >= c.loadedAt) HelperLibrary::setOpenAdLoaded(true);
      step();
      t += kFrame;
      if (!asked && HelperLibrary::count("showAppOpenAd") > 0) {
        asked = true;
        askedAt = t;
      }
    }
    if (c.askedBy < 0.0) {
      EXPECT_FALSE(asked) << askedAt;
    } else {
      EXPECT_TRUE(asked);
      EXPECT_LE(askedAt, c.askedBy);
      // The ask must fall in a window of 0.7 s: for an ad loaded at 5.0 s that is 4.9 to 5.6 s,
      // and for the fallback at the end of the wait 19.4 to 20.1 s. Without the lower bound, a
      // show asked for too early would pass.
      EXPECT_GE(askedAt, c.askedBy - 0.7);
      EXPECT_TRUE(engine::Log::contains(std::string("mysdk: SdkManager doShowFirst ") + c.line));
    }
    // The loop goes on to 25 s after an early show, so a repeated ask would be counted here.
    EXPECT_EQ(HelperLibrary::count("showAppOpenAd"), asked ? 1u : 0u);
    EXPECT_GE(manager.tcheckFirstShow, 20.0f);  // the wait is over either way
  }
}

TEST_F(FirstOpenWaitTest, AGateOfOneOrRemovedAdsSkipsTheWait) {
  prefs().setInt("cf_open_ad_showat", 1);
  prefs().setInt("cf_open_ad_level_show", 1);
  prefs().setInt("cf_open_ad_show_firstopen", 1);
  // An ad is ready, so if nothing is shown, the gate is the reason and not a missing ad.
  HelperLibrary::setOpenAdLoaded(true);
  SDKManager& manager = launch();
  // A value far beyond the wait lengths used here marks the wait as over before it begins.
  EXPECT_EQ(manager.tcheckFirstShow, 10000.0f);
  EXPECT_TRUE(engine::Log::contains("mysdk: sdkmanager isshowopen=1"));
  // Long enough to notice a wait that was not skipped, since a loaded ad is asked for within about
  // 0.6 s.
  run(2.0);
  EXPECT_EQ(HelperLibrary::count("showAppOpenAd"), 0u);
}

TEST_F(SDKManagerTest, AFrozenClockIsReleasedOnlyByAHeldTouchAfter201Frames) {
  SDKManager& manager = launch();
  for (bool touch : {false, true}) {
    SCOPED_TRACE(touch);
    // The flag doubles as a frame counter that starts at 1: after 199 frames it reads 200 and the
    // clock is still frozen, and the next frame brings it to 201, where a held touch releases the
    // clock and sets the flag back to 0.
    manager.flagTimeScale = 1;
    engine::Time::setTimeScale(0.0f);
    // The pointer stays down through all the frames below, so the touch is still held when the
    // counter gets there.
    if (touch) engine::Input::injectPointerDown({100.0f, 100.0f});
    stepFrames(199);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(manager.flagTimeScale, 200);
    stepFrames(1);
    EXPECT_EQ(engine::Time::timeScale(), touch ? 1.0f : 0.0f);
    EXPECT_EQ(manager.flagTimeScale, touch ? 0 : 201);
    // More frames without a touch must not release the clock, and a released clock must not freeze
    // again.
    stepFrames(100);
    EXPECT_EQ(engine::Time::timeScale(), touch ? 1.0f : 0.0f);
    if (touch) engine::Input::injectPointerUp({100.0f, 100.0f});
  }
}

TEST_F(SDKManagerTest, TheSplashEndsAndRaisesTheFinishEvent) {
  int finished = 0;
  // Subscribed before launch, so no event raised during start-up can be missed.
  SDKManager::CBFinishloadDing().subscribe([&] { ++finished; });
  SDKManager& manager = launch([](SDKManager& m, AdsHelper&) { m.flagShowSplashLoading = 1; });
  EXPECT_TRUE(manager.splashLoadingCtr);
  EXPECT_FALSE(manager.isAllowShowFirstOpen);
  // The call history is read from both ends: the first call blocks the open ad while the splash is
  // up, and the last one, checked after the splash, allows it again.
  EXPECT_EQ(HelperLibrary::calls("setAllowShowOpen").front().args,
            std::vector<std::string>{"false"});
  run(3.5);
  EXPECT_EQ(finished, 0);
  run(1.0);  // "time_splash_scr" 4 s
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(manager.splashLoadingCtr);
  EXPECT_EQ(HelperLibrary::calls("setAllowShowOpen").back().args, std::vector<std::string>{"true"});
}

TEST_F(SDKManagerTest, WithoutItsTemplateTheSplashEndsAtOnceAndAllowsAppOpenAds) {
  int finished = 0;
  SDKManager::CBFinishloadDing().subscribe([&] { ++finished; });
  SDKManager& manager = launch([](SDKManager& m, AdsHelper&) {
    m.flagShowSplashLoading = 1;
    engine::Resources::registerTemplate("Popup/PopupSplashLoading",
                                        [](engine::Scene&, engine::Transform*) { return nullptr; });
  });
  EXPECT_FALSE(manager.splashLoadingCtr);
  EXPECT_EQ(finished, 1);
  ASSERT_FALSE(HelperLibrary::calls("setAllowShowOpen").empty());
  EXPECT_EQ(HelperLibrary::calls("setAllowShowOpen").back().args, std::vector<std::string>{"true"});
  run(5.0);
  EXPECT_EQ(HelperLibrary::calls("setAllowShowOpen").back().args, std::vector<std::string>{"true"});
}

TEST_F(SDKManagerTest, TheFirstFrameAsksForConsentAndSetsUpNotificationsTenSecondsLater) {
  launch();
  EXPECT_TRUE(engine::Log::contains("mysdk: sdkmanager ShowCMP"));
  EXPECT_EQ(HelperLibrary::count("ShowconsentCMP"), 1u);
  // Checked on both sides of the ten seconds: nothing at 9.5 s, set up by 10.5 s.
  run(9.5);
  EXPECT_EQ(HelperLibrary::count("setupPushNotify"), 0u);
  run(1.0);
  EXPECT_EQ(HelperLibrary::count("setupEnviromentNotify"), 1u);
  const auto pushed = HelperLibrary::calls("setupPushNotify");
  ASSERT_EQ(pushed.size(), 1u);
  EXPECT_NE(pushed[0].args[1].find("\"titleNoti\""), std::string::npos);
  // The version of the data just sent is stored, and the next launch compares against it.
  EXPECT_EQ(prefs().getInt("mem_ver_data_noti", 0), 1);
  // The same version is not sent again.
  nextLaunch();
  launch();
  // Past the ten seconds again, so the set-up had its chance to run. The recorded calls start over
  // with the restart, which is why 0 is expected and not 1.
  run(11.0);
  EXPECT_EQ(HelperLibrary::count("setupPushNotify"), 0u);
}

TEST_F(SDKManagerTest, TheFirstFrameDownloadsTheMoreGamesButtonPictureIntoTheCache) {
  auto& fake = engine().service<engine::HttpService>()->useTransport<engine::FakeHttpTransport>();
  const std::uint8_t pixel[] = {1, 2, 3, 255};
  fake.answer("https://cdn.test/", 200, *engine::Image::fromRgba(1, 1, pixel)->encodePng());
  const std::string link = "https://cdn.test/more.png";
  sdk_manager_keys::kMoreGameButton.set(link);
  rodove::sdk::ImageLoader::CreateInScene(scene());
  rodove::sdk::DownLoadUtil::CreateInScene(scene());
  launch();
  step();
  ASSERT_EQ(fake.requests().size(), 1u);
  EXPECT_EQ(fake.requests()[0].url, link);
  EXPECT_TRUE(rodove::sdk::FileHandler::isExist(rodove::sdk::DownLoadUtil::pathCache() + "/" +
                                                rodove::sdk::ImageLoader::url2nameData(link, 1)));
}

TEST_F(SDKManagerTest, TheScheduleIsSentExactlyOnlyWhenItsVersionIsAboveTheOneSentBefore) {
  // The game's own schedule is version 1.
  const std::string sent =
      R"("[{"id":1,"hour":8,"minus":30,"repeat":"daily","titleNoti":"The arena gates are open",)"
      R"("msgNoti":"Your fighter is warmed up. Claim today's reward and take the first bout!"},)"
      R"({"id":2,"hour":19,"minus":0,"repeat":"daily","titleNoti":"A boss stirs in Dunvale",)"
      R"("msgNoti":"Sharpen your blade: the Bear is waiting. Can you bring it down tonight?"}]")";
  struct Case {
    int storedVersion;
    bool sent;
  };
  for (const Case c : {Case{0, true}, Case{1, false}, Case{2, false}}) {
    SCOPED_TRACE(c.storedVersion);
    nextLaunch();
    prefs().setInt("mem_ver_data_noti", c.storedVersion);
    launch();
    run(11.0);
    const auto pushed = HelperLibrary::calls("setupPushNotify");
    ASSERT_EQ(pushed.size(), c.sent ? 1u : 0u);
    EXPECT_EQ(prefs().getInt("mem_ver_data_noti", 0), std::max(c.storedVersion, 1));
    if (!c.sent) continue;
    EXPECT_EQ(pushed[0].args[1], sent);
    EXPECT_TRUE(engine::Log::contains("android: 2 daily notifications scheduled at 08:30, 19:00"));
  }
}

TEST_F(SDKManagerTest, TheDeviceIdLineIsMaskedOutsideADevelopmentBuild) {
  launch();
  const std::string id = engine::Application::deviceUniqueIdentifier();
  // The whole log is searched, so the full id must not appear in any line, not just in the masked
  // one, which keeps the first four characters.
  EXPECT_FALSE(engine::Log::contains(id));
  EXPECT_TRUE(engine::Log::contains("mysdk: sdkmanager " + id.substr(0, 4) + "****"));
}

TEST_F(SDKManagerTest, RateLevelsAndTheRatePopup) {
  SDKManager& manager = launch();
  // Nothing is stored yet, so the built-in list answers; it holds 6 but not 7.
  EXPECT_TRUE(manager.isShowRate(6));
  EXPECT_FALSE(manager.isShowRate(7));
  prefs().setString("mem_lv_showrate", "6,10");
  EXPECT_TRUE(manager.isShowRate(6));
  EXPECT_TRUE(manager.isShowRate(10));
  // Entries are compared as whole numbers: the "1" inside "10" is no match.
  EXPECT_FALSE(manager.isShowRate(1));
  prefs().setString("mem_lv_showrate", "");
  EXPECT_FALSE(manager.isShowRate(6));
  EXPECT_TRUE(manager.showRate());
  EXPECT_TRUE(manager.ratePopControl);
  // Once this is set, the popup is refused even though it was shown a moment ago.
  prefs().setInt("is_show_rate", 1);
  EXPECT_FALSE(manager.showRate());
}

}  // namespace
