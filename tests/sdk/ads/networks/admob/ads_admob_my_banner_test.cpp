#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "sdk/ads/networks/admob/ads_admob_my.hpp"
#include "sdk/core/prefs/prefs_base.hpp"
#include "sdk/core/sdk_util.hpp"
#include "tests/sdk/ads/networks/admob/admob_rig.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using platform::android::AdNetworkScript;
using platform::android::kAdmobType;
using platform::android::LoadAnswer;
using rodove::sdk::AD_State;
using rodove::sdk::AdsAdmobMy;
using States = std::vector<AD_State>;
using Ids = std::vector<std::string>;

constexpr const char* kFloor1 = "ca-app-pub-1/b1";
constexpr const char* kFloor2 = "ca-app-pub-1/b2";
constexpr int kTop = 0;
constexpr int kBottom = 1;
constexpr int kCenter = 2;

// The AdMob adapter's three banner kinds over the simulated plugin, with a recording facade
// side.
class AdsAdmobMyBannerTest : public admob_rig::AdmobTest {
 protected:
  AdsAdmobMy& make(const AdNetworkScript& script,
                   const std::function<void(ObjectAdsCf&)>& configure = {}) {
    AdsAdmobMy& adapter = AdmobTest::make(script, configure);
    hooks = &adapter.gameObject().get<admob_rig::HooksHolder>()->hooks;
    return adapter;
  }
  static Ids sent(const char* command) { return loads(command); }
  // The plugin answers on its own thread; the answers come with the next frames.
  void settle() { run(0.6); }
  int hookCalls(const std::string& call) const {
    return static_cast<int>(std::count(hooks->calls.begin(), hooks->calls.end(), call));
  }
  static void oneGroupOfTwo(ObjectAdsCf& cf) {
    cf.stepFloorGrECPMBanner = std::string(kFloor1) + ";" + kFloor2;
  }

  ads_fakes::FakeAdsHelperHooks* hooks = nullptr;
};

TEST_F(AdsAdmobMyBannerTest, ALoadWalksTheGroupsFloorsUntilOneFillsAndTellsTheFacade) {
  // The ladder is new at its first walk: its first failure starts the walk over once.
  AdsAdmobMy& admob =
      make({.bannerScript = {LoadAnswer::Fail, LoadAnswer::Fail, LoadAnswer::Ok}, .latencyMs = 100},
           oneGroupOfTwo);
  admob.loadBanner(rec());
  settle();
  EXPECT_EQ(sent("loadBanner"), (Ids{kFloor1, kFloor1, kFloor2}));
  EXPECT_EQ(seen, States{AD_State::AD_LOAD_OK});
  EXPECT_TRUE(admob.bannerInfo.isBNloaded);
  EXPECT_TRUE(admob.listBannerGroup.list[0].list[1].isLoaded);
  EXPECT_EQ(hookCalls("onBannerLoadOk 0"), 1);
}

TEST_F(AdsAdmobMyBannerTest, AWalkThatFillsNowhereReportsOnceAndTellsTheFacade) {
  AdsAdmobMy& admob = make({.bannerLoad = LoadAnswer::Fail, .latencyMs = 100}, oneGroupOfTwo);
  admob.loadBanner(rec());
  settle();
  // The two remote floors, then the adapter's own id.
  EXPECT_EQ(sent("loadBanner"), (Ids{kFloor1, kFloor1, kFloor2, admob.bannerId}));
  EXPECT_EQ(seen, States{AD_State::AD_LOAD_FAIL});
  EXPECT_EQ(hookCalls("onBannerLoadFail 0"), 1);
  EXPECT_FALSE(admob.bannerInfo.isBNLoading);
}

TEST_F(AdsAdmobMyBannerTest, EachGroupWithALoadedFloorIsShownInTurnWithItsOwnAdShow) {
  AdsAdmobMy& admob = make({.latencyMs = 100}, [](ObjectAdsCf& cf) {
    cf.stepFloorGrECPMBanner = std::string(kFloor1) + "#" + kFloor2;
    cf.timeReloadBanner = 600;
  });
  admob.listBannerGroup.list[0].list[0].isLoaded = true;
  admob.listBannerGroup.list[1].list[0].isLoaded = true;
  // Loaded while shown a moment ago: not stale.
  admob.listBannerGroup.list[0].list[0].timeShow = rodove::sdk::SdkUtil::CurrentTimeMilis() / 1000;
  admob.listBannerGroup.list[1].list[0].timeShow = rodove::sdk::SdkUtil::CurrentTimeMilis() / 1000;
  EXPECT_TRUE(admob.showBanner(kTop, 320, rec(), 0.0f, false));
  EXPECT_EQ(sent("showBanner"), (Ids{kFloor1, kFloor2}));
  EXPECT_EQ(seen, (States{AD_State::AD_SHOW, AD_State::AD_SHOW, AD_State::AD_SHOW}));
  EXPECT_EQ(admob.listBannerGroup.idxList, 1);
}

TEST_F(AdsAdmobMyBannerTest, AStaleFloorIsShownAgainAndReloadedInRealTimeWhileTheGameIsFrozen) {
  AdsAdmobMy& admob = make({.latencyMs = 100}, [](ObjectAdsCf& cf) {
    cf.stepFloorGrECPMBanner = kFloor1;
    cf.timeReloadBanner = 10;
  });
  admob.listBannerGroup.list[0].list[0].isLoaded = true;
  admob.listBannerGroup.list[0].list[0].timeShow =
      rodove::sdk::SdkUtil::CurrentTimeMilis() / 1000 - 20;
  // A full-screen ad holds the game's clock.
  engine::Time::setTimeScale(0.0f);
  EXPECT_TRUE(admob.showBanner(kTop, 320, rec(), 0.0f, false));
  EXPECT_EQ(sent("showBanner"), Ids{kFloor1});
  EXPECT_TRUE(admob.bannerInfo.isBNLoading);
  EXPECT_TRUE(sent("loadBanner").empty());
  run(0.2);
  EXPECT_EQ(sent("loadBanner"), Ids{kFloor1});
}

TEST_F(AdsAdmobMyBannerTest, TheReloadTimerCountsTheGamesScaledTimeOnce) {
  AdsAdmobMy& admob = make({.latencyMs = 100}, [](ObjectAdsCf& cf) {
    cf.stepFloorGrECPMBanner = kFloor1;
    cf.timeAutoReloadBanner = 5;
  });
  admob.showBanner(kTop, 320, rec(), 0.0f, false);
  settle();
  ASSERT_EQ(sent("loadBanner").size(), 1u);
  ASSERT_GE(admob.tShowBannerNm, 0.0f);
  // About 0.5 s counted so far; at half speed the other 4.5 s of game time take 9 s.
  engine::Time::setTimeScale(0.5f);
  run(8.5);
  EXPECT_EQ(sent("loadBanner").size(), 1u);
  run(1.0);
  EXPECT_EQ(sent("loadBanner").size(), 2u);
}

TEST_F(AdsAdmobMyBannerTest, AReloadTimerOf4SecondsOrLessIsOff) {
  for (int seconds : {-1, 4}) {
    SCOPED_TRACE(seconds);
    restartEngine();
    admob_rig::addQueue(scene());
    AdsAdmobMy& admob = make({.latencyMs = 100}, [seconds](ObjectAdsCf& cf) {
      cf.stepFloorGrECPMBanner = kFloor1;
      cf.timeAutoReloadBanner = seconds;
    });
    admob.showBanner(kTop, 320, rec(), 0.0f, false);
    settle();
    run(30.0);
    EXPECT_EQ(sent("loadBanner").size(), 1u);
  }
}

TEST_F(AdsAdmobMyBannerTest, ARectangleRequestWithoutRectangleFloorsFailsAtOnceAndSendsNothing) {
  AdsAdmobMy& admob = make({.latencyMs = 100});
  ASSERT_TRUE(admob.listBannerRectGroup.list.empty());
  EXPECT_FALSE(admob.showRectBanner(kCenter, 300.0f, 0.0f, 0.0f, rec()));
  EXPECT_TRUE(seen.empty());
  step();
  EXPECT_EQ(seen, States{AD_State::AD_LOAD_FAIL});
  admob.loadRectBanner(rec());
  step();
  EXPECT_EQ(seen, (States{AD_State::AD_LOAD_FAIL, AD_State::AD_LOAD_FAIL}));
  EXPECT_TRUE(sent("showBannerRect").empty());
  EXPECT_TRUE(sent("loadBannerRect").empty());
}

TEST_F(AdsAdmobMyBannerTest, ACollapsibleBannerSwitchesToANormalOneAtTheTopOrBottom) {
  struct Case {
    int pos;
    int normalAt;
  };
  const Case cases[] = {{kTop, kTop}, {kBottom, kBottom}, {kCenter, kBottom}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pos);
    restartEngine();
    admob_rig::addQueue(scene());
    AdsAdmobMy& admob = make({.latencyMs = 100}, [](ObjectAdsCf& cf) {
      cf.stepFloorGrECPMBannerCollapse = kFloor1;
      cf.timeChangeCl2Banner = 5;
    });
    hooks->placements["ingame"] = 2;
    admob.showCollapseBanner("ingame", c.pos, 320, 0.0f, rec());
    settle();
    ASSERT_EQ(sent("loadBannerCl").size(), 1u);
    run(4.0);
    EXPECT_EQ(hookCalls("showBanner " + std::to_string(c.normalAt)), 0);
    run(1.0);
    EXPECT_EQ(hookCalls("hideBannerCollapse"), 1);
    EXPECT_EQ(hookCalls("showBanner " + std::to_string(c.normalAt)), 1);
    EXPECT_LT(admob.tChangeCl2Nm, 0.0f);
  }
}

TEST_F(AdsAdmobMyBannerTest, AHiddenCollapsibleBannerPutsNoBannerOnScreenByItself) {
  for (int closeBncl : {0, 1}) {
    SCOPED_TRACE(closeBncl);
    restartEngine();
    admob_rig::addQueue(scene());
    rodove::sdk::PrefsBase::Instance().setInt("cf_close_bncl", closeBncl);
    AdsAdmobMy& admob = make({.latencyMs = 100}, [](ObjectAdsCf& cf) {
      cf.stepFloorGrECPMBannerCollapse = kFloor1;
      cf.timeChangeCl2Banner = 5;
      cf.timeAutoReloadBannerCl = 5;
    });
    hooks->placements["home"] = 2;
    admob.showCollapseBanner("home", kBottom, 320, 0.0f, rec());
    settle();
    admob.hideCollapseBanner();
    const char* command = closeBncl ? "destroyBannerCl" : "hideBannerCl";
    EXPECT_EQ(admob_rig::pluginOf(kAdmobType)->calls(command).size(), 1u);
    run(20.0);
    EXPECT_EQ(hookCalls("showBanner 1"), 0);
    EXPECT_EQ(sent("loadBannerCl").size(), 1u);
  }
}

TEST_F(AdsAdmobMyBannerTest, BannerPaidEventsReachAnalyticsWithTheirKind) {
  AdsAdmobMy& admob = make({.latencyMs = 100, .paidValueMicros = 1500},
                           [](ObjectAdsCf& cf) { cf.stepFloorGrECPMBanner = kFloor1; });
  engine::Log::clear();
  admob.showBanner(kTop, 320, rec(), 0.0f, false);
  settle();
  // The loaded banner shown again reports its paid value.
  admob.showBanner(kTop, 320, rec(), 0.0f, false);
  settle();
  EXPECT_TRUE(engine::Log::contains("logEventAdsPaidAdmob typeAds=0, adunitId=" + admob.bannerId +
                                    ", precisionType=0, currencyCode=USD "
                                    "valueMicros=1500"));
  EXPECT_GE(engine::Log::count("=show_ads_banner_nm"), 1u);
  admob.OnBannerClAdPaidEvent(0, "USD", 10);
  admob.OnBannerRectAdPaidEvent(0, "USD", 10);
  EXPECT_EQ(engine::Log::count("=show_ads_banner_cl"), 1u);
  EXPECT_EQ(engine::Log::count("=show_ads_banner_rect"), 1u);
}

}  // namespace
