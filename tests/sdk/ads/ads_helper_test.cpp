#include "sdk/ads/ads_helper.hpp"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "sdk/core/platform/game_helper.hpp"
#include "sdk/core/prefs/prefs_base.hpp"
#include "tests/sdk/ads/fakes/ads_helper_rig.hpp"

namespace {

using ads_fakes::AdsHelperRig;
using ads_fakes::FakeAdsAdapter;
using ads_fakes::typesOf;
using rodove::sdk::AD_State;
using rodove::sdk::AdsHelper;
using rodove::sdk::GameHelper;
using rodove::sdk::PrefsBase;
using Ints = std::vector<int>;

class AdsHelperTest : public AdsHelperRig {
 protected:
  PrefsBase& prefs() { return PrefsBase::Instance(); }
};

TEST_F(AdsHelperTest, RegistrationSkipsEmptySlotsAndTheUnregisteredAdapters) {
  makeAdapter(AdsHelper::kIron);
  makeAdapter(AdsHelper::kAdmob);
  FakeAdsAdapter& legacy = makeAdapter(50);
  FakeAdsAdapter& lower = makeAdapter(51);
  AdsHelper& facade = makeFacade([&](AdsHelper& h) {
    h.adsAdmob = &legacy;      // native ads only
    h.adsAdmobLower = &lower;  // the splash preload only
  });
  // The types 50 and 51 fill slots that are not registered, so they are neither listed nor
  // initialised.
  ASSERT_EQ(facade.listAds.size(), 2u);
  // 3 was created first, yet 0 leads the registry.
  EXPECT_EQ(facade.listAds[0].first, 0);
  EXPECT_EQ(facade.listAds[1].first, 3);
  EXPECT_EQ(facade.registered(3), adapters[0]);
  EXPECT_EQ(facade.registered(50), nullptr);
  EXPECT_EQ(legacy.initCalls, 0);
  EXPECT_EQ(lower.initCalls, 0);
}

TEST_F(AdsHelperTest, TheRegistryKeepsItsOwnOrder) {
  // Created out of order on purpose, so the expected order can only come from the registry.
  for (int type : {12, 9, 8, 7, 11, 6, 3, 2, 1, 10, 0}) makeAdapter(type);
  AdsHelper& facade = makeFacade();
  Ints order;
  for (const auto& [type, adapter] : facade.listAds) order.push_back(type);
  EXPECT_EQ(order, (Ints{0, 10, 1, 2, 3, 6, 11, 7, 8, 9, 12}));
  // The circle that names nobody falls back to every enabled adapter in that order.
  facade.currConfig.parSerStepFull("cir:5#re:");
  facade.initListFull();
  EXPECT_EQ(typesOf(facade.listStepShowFullCircle), order);
}

TEST_F(AdsHelperTest, TheIronSourceLogicNeedsTheIronSourceAttribution) {
  struct Case {
    int mediaType;
    int stored;
    int logic;
  };
  // The logic needs media type 6 and the stored 1 together; each of the other rows lacks one of
  // them.
  for (const Case c : {Case{10, 1, 0}, Case{6, 1, 1}, Case{6, 0, 0}, Case{3, 1, 0}}) {
    SCOPED_TRACE(c.mediaType);
    restartEngine();
    scene().create("AdsProcessCB").add<AdsProcessCB>();
    prefs().setInt("mem_mediatype", c.mediaType);
    prefs().setInt("mem_cf_login_iron", c.stored);
    EXPECT_EQ(makeFacade().statusLogicIron, c.logic);
  }
}

TEST_F(AdsHelperTest, ASecondFacadeDoesNothing) {
  AdsHelper& first = makeFacade();
  // Created after the first facade has registered its networks, so an init call could come only
  // from the second.
  adapters.push_back(&makeAdapter(0));
  AdsHelper& second = makeFacade();
  EXPECT_EQ(AdsHelper::Instance(), &first);
  EXPECT_EQ(rodove::sdk::AdsHelperHooks::current(), &first);
  EXPECT_TRUE(second.listAds.empty());
  EXPECT_EQ(adapters[0]->initCalls, 0);
}

TEST_F(AdsHelperTest, WithoutNetworksEveryListIsEmptyAndRequestsFailCleanly) {
  AdsHelper& facade = makeFacade();
  for (const auto* list :
       {&facade.listStepShowBNCircle, &facade.listStepShowBNRe, &facade.listStepShowNative,
        &facade.listStepShowFullCircle, &facade.listStepShowFullRe, &facade.listStepShowFull2Circle,
        &facade.listStepShowGiftCircle, &facade.listStepShowGiftRe}) {
    EXPECT_TRUE(list->empty());
  }
  std::vector<AD_State> seen;
  // With no network to ask, the request still answers its callback instead of leaving the caller
  // waiting.
  facade.loadFull4ThisTurn(false, 1, false, [&](AD_State s) { seen.push_back(s); });
  EXPECT_EQ(seen, std::vector<AD_State>{AD_State::AD_LOAD_FAIL});
  run(10.0);
  EXPECT_TRUE(engine::Log::contains("mysdk: ads helper init ads"));
}

TEST_F(AdsHelperTest, ListRebuilds) {
  struct Case {
    const char* name;
    const char* fullStep;
    const char* bnStep;
    std::vector<int> enabled;  // of the registered 0, 3, 8
    Ints fullCircle, fullRe, bnCircle, bnRe;
  };
  // 5 is not registered and 3 is disabled in these rows, so both drop out of the interstitial
  // lists. An empty circle then takes all enabled networks, but an empty re list stays empty. With
  // nothing enabled at all, the banner lists keep the registered networks of their step: 3 stays
  // and 5 goes.
  const Case cases[] = {
      {"enabled only", "cir:3,0,8#re:8,0", "cir:3,0#re:8", {0, 8}, {0, 8}, {8, 0}, {0}, {8}},
      {"empty circle falls back", "cir:5,3#re:0", "cir:3#re:0", {0, 8}, {0, 8}, {0}, {0, 8}, {0}},
      {"re has no fallback", "cir:0#re:5,3", "cir:0#re:5", {0}, {0}, {}, {0}, {}},
      {"banners with none enabled", "cir:3#re:0", "cir:3,5#re:8,0", {}, {}, {}, {3}, {8, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restartEngine();
    scene().create("AdsProcessCB").add<AdsProcessCB>();
    adapters.clear();
    // The start-up must not enable the fakes, as each row sets the flags itself.
    for (int type : {0, 3, 8}) makeAdapter(type, {.enableOnInit = false});
    AdsHelper& facade = makeFacade();
    for (FakeAdsAdapter* a : adapters) {
      a->isEnable = std::find(c.enabled.begin(), c.enabled.end(), a->adsType) != c.enabled.end();
    }
    // The step text and its parsed form are separate state; both are set so that they agree.
    facade.currConfig.stepShowFull = c.fullStep;
    facade.currConfig.stepShowBanner = c.bnStep;
    facade.currConfig.parSerStepFull(c.fullStep);
    facade.currConfig.parSerStepBN(c.bnStep);
    facade.configWithRegion(false);
    EXPECT_EQ(typesOf(facade.listStepShowFullCircle), c.fullCircle);
    EXPECT_EQ(typesOf(facade.listStepShowFullRe), c.fullRe);
    EXPECT_EQ(typesOf(facade.listStepShowBNCircle), c.bnCircle);
    EXPECT_EQ(typesOf(facade.listStepShowBNRe), c.bnRe);
    // Holds in every row, including the one where no network is enabled.
    EXPECT_EQ(typesOf(facade.listStepShowNative), Ints{0});
  }
}

TEST_F(AdsHelperTest, RoundRobinPositionsReturnToTheStartWhenTheListShrinks) {
  makeAdapter(0);
  makeAdapter(3);
  AdsHelper& facade = makeFacade();
  facade.currConfig.parSerStepFull("cir:0,3");
  facade.currConfig.parSerStepGift("cir:0,3");
  facade.initListFull();
  facade.initListGift();
  // 1 is valid in a circle of two but past the end of a circle of one. The 2 for rewarded ads is
  // past the end even before the circle shrinks.
  facade.idxFullShowCircle = 1;
  facade.idxGiftShowCircle = 2;
  facade.currConfig.parSerStepFull("cir:3");
  facade.currConfig.parSerStepGift("cir:3");
  facade.initListFull();
  facade.initListGift();
  EXPECT_EQ(facade.idxFullShowCircle, 0);
  EXPECT_EQ(facade.idxGiftShowCircle, 0);
  EXPECT_TRUE(engine::Log::contains("mysdk: ads helper listfull=3,"));
}

TEST_F(AdsHelperTest, ANetworkThatFinishesItsInitialisationLateJoinsTheLists) {
  makeAdapter(0);
  FakeAdsAdapter& late = makeAdapter(3, {.enableOnInit = false});
  AdsHelper& facade = makeFacade();
  facade.currConfig.parSerStepFull("cir:3,0#re:3");
  facade.initListFull();
  EXPECT_EQ(typesOf(facade.listStepShowFullCircle), Ints{0});
  // Stands for a network that becomes ready after the lists were built. The next frame notices it
  // and rebuilds them.
  late.isEnable = true;
  step();
  // 3 takes its place from the step "3,0", not from the moment it joined.
  EXPECT_EQ(typesOf(facade.listStepShowFullCircle), (Ints{3, 0}));
  EXPECT_EQ(typesOf(facade.listStepShowFullRe), Ints{3});
}

TEST_F(AdsHelperTest, InitAdsInitialisesEachNetworkOnce) {
  FakeAdsAdapter& admob = makeAdapter(0);
  FakeAdsAdapter& iron = makeAdapter(3);
  AdsHelper& facade = makeFacade();
  EXPECT_TRUE(facade.isinitCall);
  // The facade's start already initialised both networks, so this second call only leaves its log
  // line.
  facade.initAds();
  EXPECT_EQ(admob.initCalls, 1);
  EXPECT_EQ(iron.initCalls, 1);
  EXPECT_TRUE(engine::Log::contains("mysdk: ads helper re call init ads"));
}

TEST_F(AdsHelperTest, TheStartUpWaitsRunInRealTime) {
  AdsHelper& facade = makeFacade();
  engine::Time::setTimeScale(0.0f);  // an ad on screen holding the game's clock
  run(6.9);
  EXPECT_FALSE(facade.isInitSuc);
  EXPECT_FALSE(engine::Log::contains("mysdk: ads Adshelper onAdsInitSuc"));
  run(0.2);
  EXPECT_TRUE(facade.isInitSuc);
  EXPECT_TRUE(engine::Log::contains("mysdk: ads Adshelper onAdsInitSuc"));
}

TEST_F(AdsHelperTest, TheFirstLaunchTimeIsKeptInSeconds) {
  const std::int64_t now = GameHelper::CurrentTimeMilisReal();
  AdsHelper& fresh = makeFacade();
  EXPECT_EQ(fresh.timeOpenGame, now);
  // Seconds fit the int that the preferences store; the milliseconds of today's date would not.
  EXPECT_EQ(prefs().getInt("mem_topen_game", -1), static_cast<int>(now / 1000));

  struct Case {
    std::int64_t storedSeconds;
    std::int64_t expectedMs;
  };
  // A past launch is kept (its milliseconds pass the int range); one in the future is now.
  const std::int64_t past = now / 1000 - 3600;
  // An expected value of -1 stands for "the time at which the facade starts".
  for (const Case c : {Case{past, past * 1000}, Case{now / 1000 + 60, -1}}) {
    SCOPED_TRACE(c.storedSeconds);
    restartEngine();
    scene().create("AdsProcessCB").add<AdsProcessCB>();
    prefs().setInt("mem_topen_game", static_cast<int>(c.storedSeconds));
    // Read just before the facade starts, since a launch time in the future is replaced by the
    // current one.
    const std::int64_t t = GameHelper::CurrentTimeMilisReal();
    AdsHelper& facade = makeFacade();
    EXPECT_EQ(facade.timeOpenGame, c.expectedMs < 0 ? t : c.expectedMs);
    EXPECT_EQ(prefs().getInt("mem_topen_game", -1),
              c.expectedMs < 0 ? static_cast<int>(t / 1000) : static_cast<int>(c.storedSeconds));
  }
  EXPECT_EQ(prefs().getInt("key_count_open_game", -1), 0);  // re-stored so that it exists
}

TEST_F(AdsHelperTest, DayCountersResetOnANewDayAndCountDaysOfReturn) {
  prefs().setInt("mem_ads_count_showFull", 3);
  prefs().setInt("mem_ads_count_showGift", 4);
  // The new-day flag is not set, so the stored 3 and 4 are taken over.
  makeStartUp();
  AdsHelper& sameDay = makeFacade();
  EXPECT_EQ(sameDay.countFullShowOfDay, 3);
  EXPECT_EQ(sameDay.countGiftShowOfDay, 4);
  EXPECT_FALSE(prefs().HasKey("analy_pr_dayReturn"));
  sameDay.subCountShowFull();
  sameDay.subCountShowGift();
  // The new counts are stored at once, so a restart on the same day goes on from them.
  EXPECT_EQ(prefs().getInt("mem_ads_count_showFull", -1), 2);
  EXPECT_EQ(prefs().getInt("mem_ads_count_showGift", -1), 3);

  // The store survives between the rounds: the first new day writes 0 and the second 1.
  for (int day = 0; day < 2; ++day) {
    SCOPED_TRACE(day);
    restartEngine();
    scene().create("AdsProcessCB").add<AdsProcessCB>();
    makeStartUp().flagNewDay = true;
    AdsHelper& facade = makeFacade();
    EXPECT_EQ(facade.countFullShowOfDay, 200);
    EXPECT_EQ(facade.countGiftShowOfDay, 200);
    EXPECT_EQ(prefs().getInt("mem_ads_count_showFull", -1), 200);
    // The default -5 tells an absent key from a stored 0.
    EXPECT_EQ(prefs().getInt("analy_pr_dayReturn", -5), day);
  }
  // Counters stop at 0.
  AdsHelper& facade = *AdsHelper::Instance();
  facade.countFullShowOfDay = 0;
  facade.subCountShowFull();
  EXPECT_EQ(facade.countFullShowOfDay, 0);
}

TEST_F(AdsHelperTest, RemoveAdsBits) {
  struct Case {
    int flags;
    bool any;
    bool gift;
    int afterReset;
  };
  // Any bit counts as ads removed, but rewarded ads go only with 2 or 4. The reset clears just the
  // 4, so 5 becomes 1 and 7 becomes 3.
  const Case cases[] = {{0, false, false, 0}, {1, true, false, 1}, {2, true, true, 2},
                        {4, true, true, 0},   {5, true, true, 1},  {7, true, true, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    prefs().setInt("key_mem_rm_ads", c.flags);
    EXPECT_EQ(AdsHelper::isRemoveAds(0), c.any);
    EXPECT_EQ(AdsHelper::isRemoveAds(1), c.gift);
    AdsHelper::resetAdsSub();
    EXPECT_EQ(prefs().getInt("key_mem_rm_ads", -1), c.afterReset);
  }
  prefs().setInt("key_mem_rm_ads", 1);
  AdsHelper::setRemoveAds(4);
  // The new flag is added to the stored ones: 1 and 4 give 5.
  EXPECT_EQ(prefs().getInt("key_mem_rm_ads", -1), 5);
  EXPECT_TRUE(engine::Log::contains("mysdk: ads helper setRemoveAds"));
}

TEST_F(AdsHelperTest, TheEnableMaskTurnsFormatsOff) {
  AdsHelper& facade = makeFacade();
  struct Case {
    int mask;
    bool banners, fulls, gifts;
  };
  // A format is off when its bit is clear: 1 for banners, 2 for interstitials, 4 for rewarded ads.
  // 11 is 8+2+1, so only rewarded ads are off; 6 is 4+2, so only banners are.
  for (const Case c : {Case{15, false, false, false}, Case{11, false, false, true},
                       Case{0, true, true, true}, Case{6, true, false, false}}) {
    SCOPED_TRACE(c.mask);
    facade.currConfig.maskAdsStatus = c.mask;
    EXPECT_EQ(facade.isDisableAds(0), c.banners);
    EXPECT_EQ(facade.isDisableAds(1), c.fulls);
    EXPECT_EQ(facade.isDisableAds(2), c.gifts);
  }
}

TEST_F(AdsHelperTest, TheNoAdsWindowLasts240Minutes) {
  AdsHelper& facade = makeFacade();
  EXPECT_FALSE(facade.isNoAdsTime());  // never written
  facade.setStartTimeNoAds();
  EXPECT_TRUE(facade.isNoAdsTime());
  // Exactly 240 minutes still belongs to the window; the minute added after it ends it.
  clock().advance(240LL * 60000);
  EXPECT_TRUE(facade.isNoAdsTime());
  clock().advance(60000);
  EXPECT_FALSE(facade.isNoAdsTime());
  // A start that lies ahead keeps the window open.
  facade.setStartTimeNoAds();
  clock().advance(-3LL * 24 * 60 * 60000);
  EXPECT_TRUE(facade.isNoAdsTime());
}

// Replaces the request for the online time with an answer given inside the call, so the tests can
// choose the minute and count the requests.
class AdsHelperIntervalTest : public AdsHelperTest {
 protected:
  static constexpr std::int64_t kMinute = 60000;
  // Answers every online-time request from `onlineMs`, or fails while it is negative.
  void answerWith(AdsHelper& facade) {
    facade.requestTimeOnline = [this](AdsHelper::TimeOnlineResult result) {
      ++requests;
      // A failure carries no usable time, so it passes -1 along with false.
      if (onlineMs < 0) {
        result(false, -1);
      } else {
        result(true, onlineMs);
      }
    };
  }
  // Online time in milliseconds. Negative, as at the start, makes requests fail.
  std::int64_t onlineMs = -1;
  int requests = 0;
};

TEST_F(AdsHelperIntervalTest, APaidIntervalHoldsUntilItsEndOnTheOnlineClock) {
  makeStartUp();
  AdsHelper& facade = makeFacade();
  // Must be installed before the purchase, which asks for the online time to fix its beginning.
  answerWith(facade);
  onlineMs = 1000LL * 60 * kMinute;  // minute 60000 of the online clock
  EXPECT_FALSE(facade.isRemoveAdsInterval());
  bool answered = false;
  facade.removeAdsWithTimeInterval(2, [&](bool ok) { answered = ok; });
  EXPECT_TRUE(answered);
  // Bought as 2 hours and stored as 120 minutes from minute 60000, so the interval runs up to
  // minute 60120.
  EXPECT_EQ(prefs().getInt("ads_remove_inval", 0), 120);
  EXPECT_EQ(prefs().getInt("ads_remove_inval_tbegin", 0), 60000);
  // In force the very minute it was bought.
  EXPECT_TRUE(facade.isRemoveAdsInterval());

  // Later launches read the online clock again: before, at and after the end.
  struct Case {
    std::int64_t onlineMinute;
    std::int64_t localMinutesLater;
    bool inForce;
  };
  // A reading at minute 60030 with 90 local minutes added gives 60120, still in force; 91 gives
  // 60121, which is over. An online minute before the beginning also counts as in force.
  const Case cases[] = {{60000 + 30, 0, true},   {60000 + 30, 89, true}, {60000 + 30, 90, true},
                        {60000 + 30, 91, false}, {60000 + 120, 0, true}, {60000 + 121, 0, false},
                        {59990, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.onlineMinute) + " +" + std::to_string(c.localMinutesLater));
    onlineMs = c.onlineMinute * kMinute;
    // Starts each row with a new count of tries.
    facade.countTryCheckRemoveInterval = 0;
    facade.checkRemoveAdsInterval();
    // The local clock keeps the minutes of earlier rows. They do not matter, because the check
    // above paired a new online minute with the present local one.
    clock().advance(c.localMinutesLater * kMinute);
    EXPECT_EQ(facade.isRemoveAdsInterval(), c.inForce);
  }
  // A local clock set back behind the reading tells nothing.
  onlineMs = 60000 * kMinute;
  facade.checkRemoveAdsInterval();
  // The local clock now lies two minutes before the moment of the reading, so the time passed
  // since then would be negative.
  clock().advance(-2 * kMinute);
  EXPECT_FALSE(facade.isRemoveAdsInterval());
  // The clock returns to the reading next, where the interval would be in force again; this status
  // keeps it off.
  facade.cfStatusRemoveAdsInterval = 0;
  clock().advance(2 * kMinute);
  EXPECT_FALSE(facade.isRemoveAdsInterval());
}

TEST_F(AdsHelperIntervalTest, FailedRequestsAreRetriedThreeTimesSixtySecondsApart) {
  prefs().setInt("ads_remove_inval", 60);
  prefs().setInt("ads_remove_inval_tbegin", 100);
  makeStartUp();
  // The false leaves the first frame to the test, so the scripted answer is in place when that
  // frame asks.
  AdsHelper& facade = makeFacade({}, false);
  answerWith(facade);
  step();  // the first frame asks once
  EXPECT_EQ(requests, 1);
  engine::Time::setTimeScale(0.0f);  // the retries wait in real time
  // This lead of 0.25 s plus 59.5 s leaves the wait at 59.75 s, and 0.5 s more takes it to 60.25
  // s. The 0.25 s left over then leads into the next round, so each retry follows the same sums.
  run(0.25, 0.25);
  for (int retry = 1; retry <= 3; ++retry) {
    SCOPED_TRACE(retry);
    run(59.5, 0.25);  // 59.75 s after the last request
    EXPECT_EQ(requests, retry);
    run(0.5, 0.25);
    EXPECT_EQ(requests, retry + 1);
  }
  // Long enough for several more waits, yet the total stays at four: the first request and three
  // retries.
  run(300.0, 1.0);
  EXPECT_EQ(requests, 4);
  EXPECT_FALSE(facade.isRemoveAdsInterval());  // no online time: not in force
}

TEST_F(AdsHelperIntervalTest, WithoutAnIntervalNothingIsAsked) {
  makeStartUp();
  AdsHelper& facade = makeFacade({}, false);
  answerWith(facade);
  step();
  // Covers the first frame and one whole 60 s wait, so neither an early nor a delayed request goes
  // unseen.
  run(61.0, 0.5);
  EXPECT_EQ(requests, 0);
}

TEST_F(AdsHelperTest, SpecialConditionsSwitchOnLaunchCountAndRevert) {
  // Launch 5 lies between the start 3 and the end 10 of the special range.
  rodove::sdk::SDKManager& startUp = makeStartUp(5);
  makeAdapter(0);
  makeAdapter(3);
  makeAdapter(8);
  prefs().setString("cf_special_data",
                    R"([{"start":3,"end":10,"delta":45000,"full":"cir:8","gift":"cir:0"}])");
  prefs().setString("cf_step_full", "cir:3#re:0");
  AdsHelper& facade = makeFacade();
  EXPECT_TRUE(facade.isApplySpec);
  EXPECT_EQ(typesOf(facade.listStepShowFullCircle), Ints{8});
  EXPECT_EQ(typesOf(facade.listStepShowGiftCircle), Ints{0});
  // The special range brings its own interval as well as its steps.
  EXPECT_EQ(facade.fullDeltalTimeCurr, 45000);
  EXPECT_EQ(facade.currConfig.stepShowFull, "cir:3#re:0");  // the text keeps the common step
  // The same range again changes nothing.
  EXPECT_FALSE(facade.checkSpecialCon(false));

  // The end does not belong to the range, so launch 10 goes back to the common settings.
  startUp.counSessionGame = 10;
  facade.checkChangeSpecialCon();
  EXPECT_FALSE(facade.isApplySpec);
  EXPECT_EQ(typesOf(facade.listStepShowFullCircle), Ints{3});
  EXPECT_EQ(facade.fullDeltalTimeCurr, 30000);
  EXPECT_TRUE(engine::Log::contains("mysdk: ads helper change to common cf from spec type=0"));
  // The common settings are already in use, so there is nothing to switch.
  EXPECT_FALSE(facade.checkSpecialCon(false));
}

TEST_F(AdsHelperTest, SpecialConditionsSwitchOnPlayTime) {
  rodove::sdk::SDKManager& startUp = makeStartUp(1);
  startUp.totalTimePlayGame = 100;
  makeAdapter(0);
  makeAdapter(3);
  // Type 1 measures the ranges by play time; the test above relies on launches.
  prefs().setInt("cf_special_type", 1);
  prefs().setString(
      "cf_special_data",
      R"([{"start":0,"end":600,"full":"abc"},{"start":600,"end":1200,"full":"cir:0"}])");
  AdsHelper& facade = makeFacade();
  // The first range holds the play time, but its step of 3 characters applies nothing.
  EXPECT_FALSE(facade.isApplySpec);
  EXPECT_EQ(typesOf(facade.listStepShowFullCircle), Ints{3});
  // 700 lies in the second range, from 600 to 1200, whose step is valid.
  startUp.totalTimePlayGame = 700;
  EXPECT_TRUE(facade.checkSpecialCon(false));
  EXPECT_TRUE(engine::Log::contains("mysdk: ads helper change to spec cf from common type=1"));
  // The check reports the switch by returning true; the lists are compared after this rebuild.
  facade.reinit();
  EXPECT_EQ(typesOf(facade.listStepShowFullCircle), Ints{0});
  // Past both ranges. Going back to the common settings is a change too, so the check returns true
  // again.
  startUp.totalTimePlayGame = 1300;
  EXPECT_TRUE(facade.checkSpecialCon(false));
  facade.reinit();
  EXPECT_EQ(typesOf(facade.listStepShowFullCircle), Ints{3});
}

TEST_F(AdsHelperTest, ConfigWithRegionSavesTheRecord) {
  AdsHelper& facade = makeFacade();
  // The country code appears in the log line checked at the end.
  prefs().setString("mem_countryCode", "vn");
  facade.currConfig.fullDeltatime = 12000;
  facade.currConfig.stepShowGift = "cir:0";
  // With true the current settings are written to the preferences, and the interval in use follows
  // them as well.
  facade.configWithRegion(true);
  EXPECT_EQ(prefs().getInt("cf_fullDeltatime", 0), 12000);
  EXPECT_EQ(prefs().getString("cf_step_gift", ""), "cir:0");
  EXPECT_EQ(facade.fullDeltalTimeCurr, 12000);
  EXPECT_TRUE(engine::Log::contains("mysdk: ads helper cf ads=vn"));
}

}  // namespace
