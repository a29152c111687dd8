#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "platform/appsflyer/attribution_service.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/core/platform/game_helper.hpp"
#include "sdk/core/prefs/prefs_base.hpp"
#include "tests/sdk/ads/fakes/ads_helper_rig.hpp"

namespace {

using ads_fakes::AdsHelperRig;
using ads_fakes::FakeAdsAdapter;
using ads_fakes::FakeAdsScript;
using ads_fakes::LoadAnswer;
using ads_fakes::ShowAnswer;
using rodove::sdk::AD_State;
using rodove::sdk::AdsHelper;
using rodove::sdk::PrefsBase;
using States = std::vector<AD_State>;

// The analytics events sent so far, by name, as the engine's analytics recorded them.
std::vector<std::string> events() {
  std::vector<std::string> names;
  constexpr std::string_view kPrefix = "analytics: ";
  for (const engine::LogEntry& entry : engine::Log::entries()) {
    std::string_view text = entry.text;
    // The log also holds lines such as "mysdk: ads helper ...", which are not events.
    if (!text.starts_with(kPrefix)) continue;
    text.remove_prefix(kPrefix.size());
    // The name ends at the first space. Without one, find gives npos and substr keeps the whole
    // text.
    names.emplace_back(text.substr(0, text.find(' ')));
  }
  return names;
}

// Matches whole names, so counting "show_ads_full" takes in neither "show_ads_full_call" nor
// "show_ads_full_0".
int countOf(const std::string& name) {
  // Kept in a variable because begin and end must come from the same vector; two calls of events()
  // would give two.
  const auto all = events();
  return static_cast<int>(std::count(all.begin(), all.end(), name));
}

// Gives the tests a first launch, a facade over known networks and one shared list of callback
// states.
class AdsHelperFullTest : public AdsHelperRig {
 protected:
  void SetUp() override {
    AdsHelperRig::SetUp();
    startUp = &makeStartUp(1);
    // With no interval, tests can show several times in a row. Those about the interval set their
    // own value.
    prefs().setInt("cf_fullDeltatime", 0);
  }
  PrefsBase& prefs() { return PrefsBase::Instance(); }
  // The next run over the same store, with the blocking settings of an earlier case undone.
  void nextRun() {
    // The adapters of the old run must leave the vector: adapter(type) returns the first match, so
    // an old entry would hide the new one of the same type.
    restartEngine();
    scene().create("AdsProcessCB").add<AdsProcessCB>();
    adapters.clear();
    seen.clear();
    startUp = &makeStartUp(1);
    // Left in the store, these would refuse the next row's show before it reached the gate it is
    // meant to test.
    for (const char* key : {"key_mem_rm_ads", "time_start_noads_fi", "ads_remove_inval"}) {
      prefs().setInt(key, 0);
    }
  }

  // Networks 0, 3 and 8 with ads loaded, and the facade over "cir:0,3#re:8".
  AdsHelper& standard(FakeAdsScript script = {}, const char* step = "cir:0,3#re:8") {
    // Written before makeFacade, as the start of the facade builds its lists from it.
    prefs().setString("cf_step_full", step);
    // The creation order makes adapters[0], [1] and [2] the networks 0, 3 and 8, which
    // PreloadGates relies on when it indexes the vector.
    for (int type : {0, 3, 8}) makeAdapter(type, script);
    AdsHelper& facade = makeFacade();
    for (FakeAdsAdapter* a : adapters) a->setFullLoaded(true);
    return facade;
  }
  FakeAdsAdapter& adapter(int type) {
    for (FakeAdsAdapter* a : adapters) {
      if (a->adsType == type) return *a;
    }
    // A type that was not created is a mistake in the test, so the lookup throws instead of giving
    // back something unusable.
    throw std::logic_error("no such adapter");
  }
  // Shows outside play and without exclusions. By default the call counts towards the numover; the
  // answer is that of showFull.
  bool show(AdsHelper& facade, int level = 1, bool checkNumover = true) {
    return facade.showFull(false, level, false, false, "play_game", false, checkNumover, record(),
                           true);
  }
  // The callback captures the fixture and appends to one list, so states of successive calls run
  // together unless a test clears seen between them.
  rodove::sdk::AdCallBack record() {
    return [this](AD_State s) { seen.push_back(s); };
  }
  // Which adapters were asked to show, by type, in order.
  std::vector<int> shownBy() {
    std::vector<int> types;
    for (const std::string& name : events()) {
      // Only names that end in a network number may reach stoi: "show_ads_full_call" would make it
      // throw, and "show_ads_full_0_high" would list the same show twice.
      if (name.starts_with("show_ads_full_") && name != "show_ads_full_call" &&
          !name.ends_with("_high") && name.find("open") == std::string::npos) {
        // The prefix "show_ads_full_" has 14 characters, so "show_ads_full_3" leaves "3".
        types.push_back(std::stoi(name.substr(14)));
      }
    }
    return types;
  }

  // Belongs to the current run. nextRun replaces it before a row's arrange reads it.
  rodove::sdk::SDKManager* startUp = nullptr;
  States seen;
};

TEST_F(AdsHelperFullTest, TheFirstCallOfARunShowsAndTheIntervalHoldsTheNext) {
  prefs().setInt("cf_fullDeltatime", 30000);
  AdsHelper& facade = standard();
  EXPECT_EQ(facade.deltaloverCountFull, 100);  // the first frame left it alone
  ASSERT_TRUE(show(facade));
  EXPECT_EQ(adapter(0).fullShowCalls, 1);
  step();
  EXPECT_EQ(seen, (States{AD_State::AD_SHOW, AD_State::AD_CLOSE}));
  // The day's allowance starts at 200 and one show takes one off.
  EXPECT_EQ(facade.countFullShowOfDay, 199);
  EXPECT_EQ(prefs().getInt("count_full_4_point", 0), 1);
  EXPECT_EQ(countOf("show_ads_full"), 1);
  EXPECT_EQ(countOf("show_ads_full_call"), 1);
  EXPECT_EQ(countOf("show_ads_total_001"), 1);
  EXPECT_FALSE(facade.isAdsShowing);

  run(10.0);
  // Taken after the 10 s have run, so loads caused by the first show are not credited to the
  // refused call.
  const int loadsBefore = adapter(3).fullLoadCalls;
  EXPECT_FALSE(show(facade));  // 10 s after the close: too soon, a preload instead
  EXPECT_GT(adapter(3).fullLoadCalls, loadsBefore);
  // 10 s already run plus 20.001 s is just over the 30 s interval.
  clock().advance(20001);
  EXPECT_TRUE(show(facade));
}

TEST_F(AdsHelperFullTest, NumoverByLevelBand) {
  prefs().setString("cf_fullNumover", "1,10,3");
  AdsHelper& facade = standard();
  // Passes although the band asks for three calls, because the count starts at 100. The show puts
  // it back to 0, where the rows below begin.
  ASSERT_TRUE(show(facade, 5));
  step();
  struct Case {
    int level;
    std::vector<bool> shows;
  };
  // Within 1..10 every third call shows; outside, the default of one.
  for (const Case& c : {Case{5, {false, false, true}}, Case{11, {true, true}},
                        Case{10, {false, false, true}}, Case{1, {false, false, true}}}) {
    // Each row ends on a show, which returns the count to 0 for the next row. Levels 10 and 1
    // check that both ends of the band belong to it.
    SCOPED_TRACE(c.level);
    for (bool expected : c.shows) {
      // A show uses up the ad of its network. Refilling before each call makes the count the sole
      // reason for a refusal.
      for (FakeAdsAdapter* a : adapters) a->setFullLoaded(true);
      EXPECT_EQ(show(facade, c.level), expected);
      step();
    }
  }
  EXPECT_EQ(facade.deltaloverCountFull, 0);
  // Without the count, the numover does not apply.
  EXPECT_TRUE(show(facade, 5, false));
}

TEST_F(AdsHelperFullTest, EachGateOfShowFullInItsOrder) {
  struct Case {
    const char* name;
    std::function<void(AdsHelper&)> arrange;
    bool onPlaying;
    bool counted;  // the call counted towards the numover
    bool preload;  // a refused call starts a preload
  };
  const Case cases[] = {
      {"remove-ads", [&](AdsHelper&) { prefs().setInt("key_mem_rm_ads", 1); }, false, false, false},
      {"no-ads window", [](AdsHelper& h) { h.setStartTimeNoAds(); }, false, false, false},
      {"mask", [](AdsHelper& h) { h.currConfig.maskAdsStatus = 13; }, false, false, false},
      {"paid interval",
       [&](AdsHelper& h) {
         prefs().setInt("ads_remove_inval", 60);
         prefs().setInt("ads_remove_inval_tbegin", 1000);
         startUp->timeOnline = 1000;
         startUp->timeWhenGetOnline =
             static_cast<int>(rodove::sdk::GameHelper::CurrentTimeMilisReal() / 60000);
         (void)h;
       },
       false, false, false},
      {"while playing", [](AdsHelper&) {}, true, false, false},
      {"already showing",
       [](AdsHelper& h) {
         h.setIsAdsShowing(true);
         h.tShowAdsCheckContinue = rodove::sdk::GameHelper::CurrentTimeMilisReal() - 29000;
       },
       false, false, false},
      {"numover", [](AdsHelper& h) { h.deltaloverCountFull = -5; }, false, true, false},
      {"launch threshold", [](AdsHelper& h) { h.currConfig.fullSessionStart = 2; }, false, true,
       false},
      {"level threshold", [](AdsHelper& h) { h.currConfig.fullLevelStart = 2; }, false, true,
       false},
      {"time threshold", [](AdsHelper& h) { h.currConfig.fullTimeStart = 60000; }, false, true,
       false},
      {"day cap", [](AdsHelper& h) { h.countFullShowOfDay = 0; }, false, true, false},
      {"interval",
       [](AdsHelper& h) {
         h.fullDeltalTimeCurr = 30000;
         h.setTimeShowFull();
       },
       false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    nextRun();
    AdsHelper& facade = standard();
    c.arrange(facade);
    const int before = facade.deltaloverCountFull;
    // The dry run passes the same gates, counting nothing; it leaves the paid interval out.
    EXPECT_EQ(facade.checkFullWillShow(false, 1, c.onPlaying, false, true),
              std::string(c.name) == "paid interval");
    EXPECT_EQ(facade.deltaloverCountFull, before);
    const int loads = adapter(0).fullLoadCalls + adapter(3).fullLoadCalls;
    EXPECT_FALSE(
        facade.showFull(false, 1, c.onPlaying, false, "play_game", false, true, record(), true));
    EXPECT_EQ(facade.deltaloverCountFull, c.counted ? before + 1 : before);
    EXPECT_EQ(adapter(0).fullShowCalls + adapter(3).fullShowCalls + adapter(8).fullShowCalls, 0);
    EXPECT_EQ(adapter(0).fullLoadCalls + adapter(3).fullLoadCalls > loads, c.preload);
    step();
    EXPECT_TRUE(seen.empty());
  }
  // A show older than 30 s no longer blocks.
  AdsHelper& facade = *AdsHelper::Instance();
  facade.setIsAdsShowing(true);
  facade.tShowAdsCheckContinue = rodove::sdk::GameHelper::CurrentTimeMilisReal() - 30000;
  facade.fullDeltalTimeCurr = 0;
  EXPECT_TRUE(show(facade));
}

TEST_F(AdsHelperFullTest, TheCircleIsWalkedRoundRobinWithExclusions) {
  AdsHelper& facade = standard();
  // Position 1 in the circle 0,3 is network 3, so the two shows go to 3 and then wrap round to 0.
  facade.idxFullShowCircle = 1;
  ASSERT_TRUE(show(facade));
  step();
  ASSERT_TRUE(show(facade));
  step();
  EXPECT_EQ(shownBy(), (std::vector<int>{3, 0}));
  // 3 unloaded: its turn passes (the position moves on) and it is reloaded; 0 shows.
  adapter(3).script.fullLoad = LoadAnswer::Never;
  adapter(0).setFullLoaded(true);
  const int reloads = adapter(3).fullLoadCalls;
  ASSERT_TRUE(show(facade));
  step();
  // Passing over the empty 3 asks it for one load. Its script gives no answer, so it stays empty.
  EXPECT_EQ(adapter(3).fullLoadCalls, reloads + 1);
  EXPECT_EQ(shownBy().back(), 0);
  // The walk began at position 1, found 3 empty, wrapped to 0, and the show there moved the
  // position on to 1 again.
  EXPECT_EQ(facade.idxFullShowCircle, 1);
  // Nothing in the circle: the re list.
  adapter(0).setFullLoaded(false);
  // Keeps 0 empty even when the walk asks it to reload, so the circle has nothing to offer.
  adapter(0).script.fullLoad = LoadAnswer::Never;
  ASSERT_TRUE(show(facade));
  step();
  EXPECT_EQ(shownBy().back(), 8);

  // Exclusions while playing: 0 is skipped, 3 shows.
  for (FakeAdsAdapter* a : adapters) a->setFullLoaded(true);
  facade.currConfig.parSerExcluseFull("0");
  // It is 0's turn, so a show by 3 proves the exclusion and not just the order.
  facade.idxFullShowCircle = 0;
  ASSERT_TRUE(facade.showFull(false, 1, false, true, "play_game", false, true, record(), true));
  step();
  EXPECT_EQ(shownBy().back(), 3);
}

TEST_F(AdsHelperFullTest, TheMediatingNetworkIsExcludedByTheNetworkThatServes) {
  prefs().setString("cf_step_full", "cir:6,3#re:");
  prefs().setString("cf_full_excluse_run", "6");
  FakeAdsAdapter& max = makeAdapter(6);
  makeAdapter(3);
  AdsHelper& facade = makeFacade();
  for (FakeAdsAdapter* a : adapters) a->setFullLoaded(true);
  max.adsFullSubType = 0;  // serving another network's ad: not excluded
  ASSERT_TRUE(facade.showFull(false, 1, false, true, "play_game", false, false, record(), true));
  step();
  // The first show used up this ad. Left empty, 6 would be passed over for that reason and the
  // exclusion would go untested.
  max.setFullLoaded(true);
  // Now 6 serves its own ad, which matches the exclusion list, and the walk goes on to 3.
  max.adsFullSubType = 6;
  // The first show moved the position to 3, which would then show without 6 being looked at.
  facade.idxFullShowCircle = 0;
  ASSERT_TRUE(facade.showFull(false, 1, false, true, "play_game", false, false, record(), true));
  step();
  EXPECT_EQ(shownBy(), (std::vector<int>{6, 3}));
}

TEST_F(AdsHelperFullTest, AHighPriorityAdmobAdGoesFirstWithTheIronSourceLogic) {
  // The iron logic needs both media type 6 and the stored 1, in place before the facade starts.
  prefs().setInt("mem_mediatype", 6);
  prefs().setInt("mem_cf_login_iron", 1);
  // 0 stands only in the re list, so its going ahead of the circle's 3 comes from the priority
  // rule.
  AdsHelper& facade = standard({.loadedValue = 2}, "cir:3#re:0");
  ASSERT_EQ(facade.statusLogicIron, 1);
  ASSERT_TRUE(show(facade));
  step();
  EXPECT_EQ(shownBy(), std::vector<int>{0});
  EXPECT_EQ(countOf("show_ads_full_0_high"), 1);
  // With the logic off, the same loaded 0 gets no precedence and the circle decides.
  facade.statusLogicIron = 0;
  adapter(0).setFullLoaded(true);
  ASSERT_TRUE(show(facade));
  step();
  EXPECT_EQ(shownBy(), (std::vector<int>{0, 3}));
}

TEST_F(AdsHelperFullTest, ASecondInterstitialTakesOverTheEndOfTheFirst) {
  // Lets a second interstitial follow from level 1, without an interval, on network 8. The show
  // below is at level 2.
  prefs().setInt("cf_full2LevelStart", 1);
  prefs().setInt("cf_full2Deltatime", 0);
  prefs().setString("cf_step_full2", "8");
  // The ads stay open until endFull, so the test decides when each one ends.
  AdsHelper& facade = standard({.fullShow = ShowAnswer::StaysOpen}, "cir:3#re:");
  ASSERT_TRUE(show(facade, 2, false));
  step();
  adapter(3).endFull(AD_State::AD_CLOSE);
  step();
  EXPECT_EQ(adapter(8).fullShowCalls, 1);
  EXPECT_EQ(seen, States{AD_State::AD_SHOW});  // no end of the first, no show of the second
  EXPECT_EQ(countOf("show_ads_full2"), 1);
  EXPECT_TRUE(facade.isAdsShowing);
  // The end of the second closes the pair: the caller gets its state, here a failure, in place of
  // the first one's AD_CLOSE.
  adapter(8).endFull(AD_State::AD_SHOW_FAIL);
  step();
  EXPECT_EQ(seen, (States{AD_State::AD_SHOW, AD_State::AD_SHOW_FAIL}));
  EXPECT_FALSE(facade.isAdsShowing);
  // Both interstitials use up the allowance: 200 - 2 = 198.
  EXPECT_EQ(facade.countFullShowOfDay, 198);
}

TEST_F(AdsHelperFullTest, TheWatchdogReportsAMissingEndOnceAndALateEndStillPasses) {
  AdsHelper& facade = standard({.fullShow = ShowAnswer::StaysOpen});
  engine::Time::setTimeScale(0.0f);  // the ad freezes the game's clock
  ASSERT_TRUE(show(facade));
  // The watchdog waits 3 s of real time. 2.9 s is short of it, and the next 0.2 s makes 3.1 s.
  run(2.9);
  EXPECT_EQ(seen, States{AD_State::AD_SHOW});
  run(0.2);
  EXPECT_EQ(seen, (States{AD_State::AD_SHOW, AD_State::AD_SHOW_MISS_CB}));
  // Five more seconds with the ad still open must not bring a second report.
  run(5.0);
  EXPECT_EQ(seen.size(), 2u);
  adapter(0).endFull(AD_State::AD_CLOSE);
  step();
  EXPECT_EQ(seen, (States{AD_State::AD_SHOW, AD_State::AD_SHOW_MISS_CB, AD_State::AD_CLOSE}));

  // An end within 3 s: no miss.
  seen.clear();
  // The first show moved the circle on to 3, so this script decides how the next show ends.
  adapter(3).script.fullShow = ShowAnswer::Closes;
  ASSERT_TRUE(show(facade));
  // Runs past the 3 s, so a watchdog that outlived the close would add a state here.
  run(4.0);
  EXPECT_EQ(seen, (States{AD_State::AD_SHOW, AD_State::AD_CLOSE}));
}

TEST_F(AdsHelperFullTest, AShowThatEndsBeforeTheNetworkReturnsLeavesTheFacadeFree) {
  AdsHelper& facade = standard({.synchronous = true});
  ASSERT_TRUE(show(facade));
  EXPECT_EQ(seen, (States{AD_State::AD_SHOW, AD_State::AD_CLOSE}));
  EXPECT_FALSE(facade.isAdsShowing);
  EXPECT_EQ(facade.countFullShowOfDay, 199);
  run(5.0);
  // The end came before the watchdog was armed: no missed end after it.
  EXPECT_EQ(seen, (States{AD_State::AD_SHOW, AD_State::AD_CLOSE}));
  // Well within the 30 s guard, the next show is not refused as one in progress.
  for (FakeAdsAdapter* a : adapters) a->setFullLoaded(true);
  seen.clear();
  EXPECT_TRUE(show(facade));
  EXPECT_EQ(seen, (States{AD_State::AD_SHOW, AD_State::AD_CLOSE}));
}

TEST_F(AdsHelperFullTest, ARefusedShowIsNotCountedAndTheWalkGoesOn) {
  AdsHelper& facade = standard();
  adapter(0).script.fullShow = ShowAnswer::Refused;
  // 0 turns the request down and the walk goes on to 3 within the same call, so the caller still
  // gets true.
  ASSERT_TRUE(show(facade));
  step();
  EXPECT_EQ(adapter(0).fullShowCalls, 1);
  // The refused attempt leaves no network event; only 3 is listed.
  EXPECT_EQ(shownBy(), std::vector<int>{3});
  EXPECT_EQ(facade.countFullShowOfDay, 199);

  for (FakeAdsAdapter* a : adapters) {
    a->script.fullShow = ShowAnswer::Refused;
    a->setFullLoaded(true);
  }
  // Counts are compared with the state after the first show, since every network now refuses.
  const int points = prefs().getInt("count_full_4_point", 0);
  EXPECT_FALSE(show(facade));
  step();
  EXPECT_EQ(facade.countFullShowOfDay, 199);
  EXPECT_EQ(prefs().getInt("count_full_4_point", 0), points);
  EXPECT_EQ(countOf("show_ads_full"), 1);
  EXPECT_FALSE(facade.isAdsShowing);
  // seen was not cleared: these are the states of the first show, and the call refused by all
  // networks added none.
  EXPECT_EQ(seen, (States{AD_State::AD_SHOW, AD_State::AD_CLOSE}));
}

TEST_F(AdsHelperFullTest, ARefusedShowClosesOnlyTheWaitPopupItOpened) {
  for (const bool upBefore : {false, true}) {
    SCOPED_TRACE(upBefore ? "up before the show" : "opened by the show");
    nextRun();
    AdsHelper& facade = standard();
    for (FakeAdsAdapter* a : adapters) a->script.fullShow = ShowAnswer::Refused;
    if (upBefore) startUp->showWait4ShowFull();
    EXPECT_FALSE(facade.showFull(false, 1, false, false, "play_game", true, true, record(), true));
    EXPECT_EQ(startUp->isWaitPopupUp(), upBefore);
  }
}

TEST_F(AdsHelperFullTest, ThePreloadMakesOnePassAndAnswersOnce) {
  // The fakes answer inside the load call, so a whole pass ends before loadFull4ThisTurn returns.
  AdsHelper& facade =
      standard({.fullLoad = LoadAnswer::Fail, .synchronous = true}, "cir:0,3,8#re:3,0");
  for (FakeAdsAdapter* a : adapters) a->setFullLoaded(false);
  // With the position in the middle of the circle, the pass must still cover every entry.
  facade.idxFullShowCircle = 1;
  facade.loadFull4ThisTurn(false, 1, false, record());
  // Six loads fail across the three networks, yet the caller gets a single answer.
  EXPECT_EQ(seen, States{AD_State::AD_LOAD_FAIL});
  // 0 also gets the parallel preload.
  EXPECT_EQ(adapter(0).fullLoadCalls, 3);
  // 3 stands once in the circle and once in the re list, 8 only in the circle.
  EXPECT_EQ(adapter(3).fullLoadCalls, 2);
  EXPECT_EQ(adapter(8).fullLoadCalls, 1);
  EXPECT_EQ(std::vector<std::string>(adapter(3).calls.begin(), adapter(3).calls.end()),
            (std::vector<std::string>{"InitAds", "loadFull", "loadFull"}));

  // One that loads late ends the walk with AD_LOAD_OK.
  seen.clear();
  // The answer comes after the call has returned, so the callback is silent at first and has its
  // state once 1.1 s have run.
  adapter(8).script.fullLoad = LoadAnswer::Late;
  facade.loadFull4ThisTurn(false, 1, false, record());
  EXPECT_TRUE(seen.empty());
  run(1.1);
  EXPECT_EQ(seen, States{AD_State::AD_LOAD_OK});
  EXPECT_TRUE(facade.hasFullLoaded(false));
}

TEST_F(AdsHelperFullTest, PreloadGates) {
  AdsHelper& facade = standard();
  struct Case {
    const char* name;
    std::function<void()> arrange;
    bool isSplash;
  };
  const Case cases[] = {
      {"remove-ads", [&] { prefs().setInt("key_mem_rm_ads", 4); }, false},
      {"numover", [&] { facade.deltaloverCountFull = -3; }, false},
      {"launches", [&] { facade.currConfig.fullSessionStart = 3; }, false},
      {"day cap", [&] { facade.countFullShowOfDay = 0; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seen.clear();
    c.arrange();
    facade.loadFull4ThisTurn(c.isSplash, 1, true, record());
    // Unlike a refused show, a refused interstitial preload answers its callback, so a caller
    // waiting on it is not left hanging.
    EXPECT_EQ(seen, States{AD_State::AD_LOAD_FAIL});
  }
  // Half of fullTimeStart lets a preload start; showing waits for all of it.
  nextRun();
  // The setting is in seconds: the clock steps below need 60000 ms to reach it.
  prefs().setInt("cf_fullTimeStart", 60);
  AdsHelper& later = standard({.fullLoad = LoadAnswer::Ok}, "cir:3#re:");
  // Index 1 is network 3, the only one in the circle. It must be empty for a preload to have work
  // to do.
  adapters[1]->setFullLoaded(false);
  seen.clear();
  // 29 s is below half of 60. The later 1000 ms brings it to 30 s, and the load starts.
  clock().advance(29000);
  later.loadFull4ThisTurn(false, 1, false, record());
  EXPECT_EQ(seen, States{AD_State::AD_LOAD_FAIL});
  clock().advance(1000);
  later.loadFull4ThisTurn(false, 1, false, record());
  step();
  EXPECT_EQ(seen.back(), AD_State::AD_LOAD_OK);
  // An ad is loaded, but 30 s of the 60 are still to go.
  EXPECT_FALSE(show(later));
  clock().advance(30000);
  EXPECT_TRUE(show(later));
}

TEST_F(AdsHelperFullTest, TheStartUpPreloadsAfterItsWait) {
  prefs().setString("cf_step_full", "cir:3");
  makeAdapter(3);
  makeFacade([](AdsHelper& h) { h.isFullLoadStart = true; });
  // With the game's clock stopped, a load that comes between 1.0 s and 1.2 s can only be waiting
  // in real time.
  engine::Time::setTimeScale(0.0f);
  run(1.0);
  EXPECT_EQ(adapters[0]->fullLoadCalls, 0);
  run(0.2);
  EXPECT_EQ(adapters[0]->fullLoadCalls, 1);
}

TEST_F(AdsHelperFullTest, TheTotalGoesToAttributionAtItsSteps) {
  AdsHelper& facade = standard();
  (void)facade;
  for (int i = 0; i < 20; ++i) AdsHelper::logCountTotal();
  std::vector<std::string> sent;
  for (const auto& e : platform::appsflyer::AttributionService::inAppEvents()) {
    sent.push_back(e.name);
  }
  // Five of the 20 totals go to attribution, while analytics also gets those between, such as 004.
  EXPECT_EQ(sent, (std::vector<std::string>{"show_ads_total_003", "show_ads_total_005",
                                            "show_ads_total_010", "show_ads_total_015",
                                            "show_ads_total_020"}));
  EXPECT_EQ(countOf("show_ads_total_004"), 1);
  EXPECT_EQ(prefs().getInt("mem_count_to_show", 0), 20);
}

TEST_F(AdsHelperFullTest, AdValueLevelsAreLoggedInSteps) {
  AdsHelper& facade = standard();
  struct Case {
    int fulls, gifts;
    const char* logged;  // nullptr: nothing new
  };
  // The rows fit a value of 2 per interstitial and 3 per rewarded ad: 14, 17, 19, 20, 20 and 120.
  // 17 logs the level 15, 19 reaches no new one, 20 logs once and not again.
  const Case cases[] = {{4, 2, nullptr},  {7, 1, "SR_015"}, {8, 1, nullptr},
                        {7, 2, "SR_020"}, {10, 0, nullptr}, {30, 20, "SR_120"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.fulls) + "/" + std::to_string(c.gifts));
    prefs().setInt("count_full_4_point", c.fulls);
    prefs().setInt("count_gift_4_point", c.gifts);
    const auto before = events().size();
    facade.checkLogVipAds();
    const auto after = events();
    if (c.logged) {
      // Exactly one event, even when the value jumps from 20 to 120 and passes levels between.
      ASSERT_EQ(after.size(), before + 1);
      EXPECT_EQ(after.back(), c.logged);
    } else {
      EXPECT_EQ(after.size(), before);
    }
  }
}

}  // namespace
