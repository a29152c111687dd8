#include "sdk/ads/networks/admob/ads_admob_my.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "platform/appsflyer/attribution_service.hpp"
#include "platform/firebase/firebase_app.hpp"
#include "sdk/ads/networks/admob/ads_admob_my_bridge.hpp"
#include "sdk/core/app_config.hpp"
#include "sdk/core/du_viviriv.hpp"
#include "sdk/core/main_thread_dispatcher.hpp"
#include "tests/platform/firebase/analytics_lines.hpp"
#include "tests/sdk/ads/fakes/fake_ads_helper_hooks.hpp"
#include "tests/sdk/ads/networks/ad_network_contract.hpp"
#include "tests/sdk/ads/networks/admob/admob_rig.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using platform::android::AdNetworkScript;
using platform::android::kAdmobType;
using platform::android::LoadAnswer;
using platform::android::ShowAnswer;
using rodove::sdk::AD_State;
using rodove::sdk::AdsAdmobMy;
using rodove::sdk::AdsAdmobMyBridge;

using States = std::vector<AD_State>;
using Ids = std::vector<std::string>;
using rodove::sdk::AdsBase;

constexpr const char* kFloor1 = "ca-app-pub-1/1";
constexpr const char* kFloor2 = "ca-app-pub-1/2";

using admob_rig::HooksHolder;
using admob_rig::makeAdmob;

// Destroys the adapter and its bridge (with the plugin), for a fresh pair with a new script.
void dropAdmob(engine::Scene& scene) {
  if (auto* adapter = scene.findFirst<AdsAdmobMy>()) scene.destroy(adapter->gameObject());
  if (auto* bridge = scene.find(AdsAdmobMyBridge::kObjectName)) scene.destroy(*bridge);
  engine::Engine::current().step(0.0);
}

// The contract suite's rig: one adapter and plugin at a time, those before destroyed.
struct AdmobRig {
  static constexpr float kLastFloorRetrySeconds = 1.0f;
  static constexpr bool kReportsLoadOkWait = false;
  static constexpr bool kKeepsAdAfterRefusal = false;

  static rodove::sdk::AdsBase& make(engine::Scene& scene, int /*type*/,
                                    const AdNetworkScript& script) {
    dropAdmob(scene);
    AdsAdmobMy& adapter = makeAdmob(scene, script);
    // Its first frame subscribes it; a load before would go unheard.
    engine::Engine::current().step(0.0);
    return adapter;
  }
};

}  // namespace

namespace ads_contract {
INSTANTIATE_TYPED_TEST_SUITE_P(Admob, AdNetworkContractTest, AdmobRig);
}  // namespace ads_contract

namespace {

class AdsAdmobMyTest : public admob_rig::AdmobTest {
 protected:
  static void twoFloors(ObjectAdsCf& cf) {
    cf.stepFloorECPMFull = std::string(kFloor1) + ";" + kFloor2;
    cf.stepFloorECPMGift = std::string(kFloor1) + ";" + kFloor2;
  }
};

TEST_F(AdsAdmobMyTest, ALoadWalksTheFloorsInOrderUntilOneFills) {
  const std::string last = AppConfig::AdmobFullId;
  struct Case {
    const char* name;
    std::vector<LoadAnswer> answers;
    int idxHighPriority;
    Ids loads;
    States at1s;  // what the caller heard a second after the request
    int loaded;   // getFullLoaded()
  };
  const Case cases[] = {
      {"fill on the first floor", {LoadAnswer::Ok}, -1, {kFloor1}, {AD_State::AD_LOAD_OK}, 1},
      {"fill on the last floor",
       {LoadAnswer::Fail, LoadAnswer::Fail, LoadAnswer::Ok},
       -1,
       {kFloor1, kFloor2, last},
       {AD_State::AD_LOAD_OK},
       1},
      {"no fill",
       {LoadAnswer::Fail, LoadAnswer::Fail, LoadAnswer::Fail},
       -1,
       {kFloor1, kFloor2, last},
       {},
       0},
      {"fill on a high-priority floor",
       {LoadAnswer::Fail, LoadAnswer::Ok},
       1,
       {kFloor1, kFloor2},
       {AD_State::AD_LOAD_OK},
       2},
      {"fill past the high-priority floors",
       {LoadAnswer::Fail, LoadAnswer::Fail, LoadAnswer::Ok},
       1,
       {kFloor1, kFloor2, last},
       {AD_State::AD_LOAD_OK},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seen.clear();
    AdsAdmobMy& admob =
        make({.fullLoad = LoadAnswer::Fail, .fullScript = c.answers}, [&c](ObjectAdsCf& cf) {
          twoFloors(cf);
          cf.idxHighPriorityFull = c.idxHighPriority;
        });
    admob.loadFull(rec());
    run(0.9);
    EXPECT_EQ(loads(), c.loads);
    EXPECT_EQ(seen, c.at1s);
    run(0.3);
    // A walk without a fill is reported once, a second after its last floor failed.
    EXPECT_EQ(seen, c.at1s.empty() ? States{AD_State::AD_LOAD_FAIL} : c.at1s);
    EXPECT_EQ(admob.getFullLoaded(), c.loaded);
    dropAdmob(scene());
  }
}

TEST_F(AdsAdmobMyTest, ALadderRebuiltDuringAWalkIsWalkedAgainFromItsFirstFloor) {
  struct Case {
    const char* name;
    bool gift;
    std::string rebuilt;  // the new remote floors, given while the third floor loads
    Ids loadsAfter;       // what the walk asks for after the rebuild
    States heard;
  };
  const char* kNew1 = "ca-app-pub-2/1";
  const char* kNew2 = "ca-app-pub-2/2";
  const char* kNew3 = "ca-app-pub-2/3";
  const std::string longer = std::string(kNew1) + ";" + kNew2 + ";" + kNew3;
  const Case cases[] = {
      {"interstitial, as long", false, longer, {kNew1}, {AD_State::AD_LOAD_OK}},
      {"rewarded, as long", true, longer, {kNew1}, {AD_State::AD_LOAD_OK}},
      // The floor in flight lies past the new ladder's end.
      {"interstitial, shorter", false, kNew1, {kNew1}, {AD_State::AD_LOAD_OK}},
      {"rewarded, shorter", true, kNew1, {kNew1}, {AD_State::AD_LOAD_OK}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seen.clear();
    const std::vector<LoadAnswer> answers = {LoadAnswer::Fail, LoadAnswer::Fail, LoadAnswer::Fail,
                                             LoadAnswer::Ok};
    AdNetworkScript script{
        .fullLoad = LoadAnswer::Ok, .giftLoad = LoadAnswer::Ok, .latencyMs = 100};
    (c.gift ? script.giftScript : script.fullScript) = answers;
    AdsAdmobMy& admob = make(script, [](ObjectAdsCf& cf) {
      cf.stepFloorECPMFull = cf.stepFloorECPMGift =
          std::string(kFloor1) + ";" + kFloor2 + ";" + "ca-app-pub-1/3";
    });
    admob.toTryLoad = 2;
    const char* command = c.gift ? "loadGift" : "loadFull";
    c.gift ? admob.loadGift(rec()) : admob.loadFull(rec());
    run(0.25);  // two floors failed, the third is loading
    ASSERT_EQ(loads(command), (Ids{kFloor1, kFloor2, "ca-app-pub-1/3"}));
    ObjectAdsCf& cf = admob.advhelper->currConfig;
    (c.gift ? cf.stepFloorECPMGift : cf.stepFloorECPMFull) = c.rebuilt;
    admob.checkFloorInitRemote();
    EXPECT_TRUE(c.gift ? admob.giftisnew : admob.fullisnew);
    run(2.5);
    Ids after = loads(command);
    after.erase(after.begin(), after.begin() + 3);
    EXPECT_EQ(after, c.loadsAfter);
    EXPECT_EQ(seen, c.heard);
    dropAdmob(scene());
  }
}

TEST_F(AdsAdmobMyTest, ShowsReportToTheirCallerInThePluginsOrderThroughTheQueue) {
  struct Case {
    const char* name;
    bool gift;
    AdNetworkScript script;
    States heard;
  };
  const AdNetworkScript closes{.paidValueMicros = 1500, .showSeconds = 1.0f};
  AdNetworkScript noReward = closes;
  noReward.rewardEarned = false;
  AdNetworkScript fails = closes;
  fails.fullShow = fails.giftShow = ShowAnswer::Fails;
  const Case cases[] = {
      {"interstitial", false, closes, {AD_State::AD_SHOW, AD_State::AD_CLOSE}},
      {"rewarded", true, closes, {AD_State::AD_SHOW, AD_State::AD_REWARD_OK, AD_State::AD_CLOSE}},
      {"rewarded without the reward",
       true,
       noReward,
       {AD_State::AD_SHOW, AD_State::AD_REWARD_FAIL, AD_State::AD_CLOSE}},
      {"interstitial failing", false, fails, {AD_State::AD_SHOW_FAIL}},
      {"rewarded failing", true, fails, {AD_State::AD_REWARD_FAIL, AD_State::AD_SHOW_FAIL}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seen.clear();
    AdsAdmobMy& admob = make(c.script);
    c.gift ? admob.loadGift(nullptr) : admob.loadFull(nullptr);
    step();
    ASSERT_GT(c.gift ? admob.getGiftLoaded() : admob.getFullLoaded(), 0);
    // The paid value is logged while the ad is up, before its close reaches the caller.
    rodove::sdk::AdCallBack cb = [this](AD_State s) {
      seen.push_back(s);
      if (s == AD_State::AD_CLOSE) {
        EXPECT_TRUE(engine::Log::contains("logEventAdsPaidAdmob typeAds="));
      }
    };
    EXPECT_TRUE(c.gift ? admob.showGift(cb) : admob.showFull(cb));
    EXPECT_TRUE(seen.empty());
    run(1.2);
    EXPECT_EQ(seen, c.heard);
    EXPECT_EQ(c.gift ? admob.getGiftLoaded() : admob.getFullLoaded(), 0);
    dropAdmob(scene());
  }
}

TEST_F(AdsAdmobMyTest, ARewardHeardAfterTheDismissalDoesNotCarryOverToTheNextShow) {
  AdsAdmobMy& admob = make({.giftShow = ShowAnswer::StaysOpen});
  auto plugin = admob_rig::pluginOf(kAdmobType);
  admob.loadGift(nullptr);
  step();
  ASSERT_TRUE(admob.showGift(rec()));
  step();  // the plugin's own "showed" comes first
  plugin->callBack("onGiftDismissed");
  plugin->callBack("onGiftReward");  // late: the reward is decided at the dismissal
  step();
  EXPECT_EQ(seen, (States{AD_State::AD_SHOW, AD_State::AD_REWARD_FAIL, AD_State::AD_CLOSE}));
  seen.clear();
  admob.loadGift(nullptr);
  step();
  ASSERT_TRUE(admob.showGift(rec()));
  step();
  plugin->callBack("onGiftDismissed");
  step();
  EXPECT_EQ(seen, (States{AD_State::AD_SHOW, AD_State::AD_REWARD_FAIL, AD_State::AD_CLOSE}));
}

TEST_F(AdsAdmobMyTest, AShowThePluginRefusesIsNoShowAndTheAdIsDropped) {
  AdsAdmobMy& admob = make({.fullShow = ShowAnswer::Refused, .giftShow = ShowAnswer::Refused});
  admob.loadFull(nullptr);
  admob.loadGift(nullptr);
  step();
  ASSERT_GT(admob.getFullLoaded(), 0);
  EXPECT_FALSE(admob.showFull(rec()));
  EXPECT_FALSE(admob.showGift(rec()));
  EXPECT_EQ(admob.getFullLoaded(), 0);
  EXPECT_EQ(admob.getGiftLoaded(), 0);
  run(1.0);
  EXPECT_TRUE(seen.empty());
  // A new load asks the plugin again instead of taking the refused ad for loaded.
  admob.loadFull(rec());
  step();
  EXPECT_EQ(loads().size(), 2u);
  EXPECT_EQ(seen, States{AD_State::AD_LOAD_OK});
}

TEST_F(AdsAdmobMyTest, LoadsThatCannotRunOrNeedNotAnswerThroughTheQueue) {
  struct Case {
    const char* name;
    std::function<void(AdsAdmobMy&, ObjectAdsCf&)> setUp;
    bool gift;
    States heard;
    std::size_t commands;
  };
  const Case cases[] = {
      {"an interstitial floor that is no ad unit",
       [](AdsAdmobMy& a, ObjectAdsCf&) { a.listFullEcpm.list.front().adsid = "pending"; },
       false,
       {AD_State::AD_LOAD_FAIL},
       0},
      {"an interstitial floor without an id",
       [](AdsAdmobMy& a, ObjectAdsCf&) { a.listFullEcpm.list.front().adsid.clear(); },
       false,
       {AD_State::AD_LOAD_FAIL},
       0},
      {"an empty interstitial ladder",
       [](AdsAdmobMy& a, ObjectAdsCf&) { a.listFullEcpm.list.clear(); },
       false,
       {AD_State::AD_LOAD_FAIL},
       0},
      {"an empty rewarded ladder",
       [](AdsAdmobMy& a, ObjectAdsCf&) { a.listGiftEcpm.list.clear(); },
       true,
       {AD_State::AD_LOAD_FAIL},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seen.clear();
    AdsAdmobMy& admob = make({});
    c.setUp(admob, admob.advhelper->currConfig);
    c.gift ? admob.loadGift(rec()) : admob.loadFull(rec());
    EXPECT_TRUE(seen.empty());  // never inside the request
    step();
    EXPECT_EQ(seen, c.heard);
    EXPECT_EQ(loads(c.gift ? "loadGift" : "loadFull").size(), c.commands);
    EXPECT_FALSE(c.gift ? admob.isGiftLoading : admob.isFullLoading);
    dropAdmob(scene());
  }
}

TEST_F(AdsAdmobMyTest, ALoadWhileAnAdIsLoadedIsAnsweredAtOnceAndOneInFlightTakesTheLastCallback) {
  AdsAdmobMy& admob = make({.latencyMs = 100});
  States first;
  admob.loadGift([&first](AD_State s) { first.push_back(s); });
  admob.loadGift(rec());  // in flight: this callback replaces the first
  run(0.2);
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(seen, States{AD_State::AD_LOAD_OK});
  seen.clear();
  admob.loadGift(rec());
  EXPECT_TRUE(seen.empty());
  step();
  EXPECT_EQ(seen, States{AD_State::AD_LOAD_OK});
  EXPECT_EQ(loads("loadGift").size(), 1u);
}

TEST_F(AdsAdmobMyTest, WithAnotherNetworkTypeNoLadderIsBuiltAndLoadsFail) {
  admob_rig::script(kAdmobType, {});
  auto& admob = *static_cast<AdsAdmobMy*>(AdsAdmobMy::CreateInScene(scene()));
  auto& holder = admob.gameObject().add<HooksHolder>();
  twoFloors(holder.hooks.currConfig);
  admob.advhelper = &holder.hooks;
  admob.adsType = 5;
  admob.InitAds();
  step();
  EXPECT_TRUE(admob.listFullEcpm.list.empty());
  EXPECT_TRUE(admob.listBannerGroup.list.empty());
  admob.loadFull(rec());
  admob.loadGift(rec());
  step();
  EXPECT_EQ(seen, (States{AD_State::AD_LOAD_FAIL, AD_State::AD_LOAD_FAIL}));
}

TEST_F(AdsAdmobMyTest, LaddersHoldTheRemoteAdUnitsInOrderThenTheDefaultId) {
  AdsAdmobMy& admob = make({}, [](ObjectAdsCf& cf) {
    cf.stepFloorECPMFull = std::string(kFloor1) + ";house;;" + kFloor2;
    cf.stepFloorGrECPMBanner = std::string(kFloor1) + "#x;" + kFloor2;
    cf.idxHighPriorityBanner = 0;
    cf.stepFloorGrECPMBannerRect = "";
  });
  const auto ids = [](const rodove::sdk::ListAdsECPM& ladder) {
    Ids out;
    for (const auto& floor : ladder.list) out.push_back(floor.adsid);
    return out;
  };
  EXPECT_EQ(ids(admob.listFullEcpm), (Ids{kFloor1, kFloor2, AppConfig::AdmobFullId}));
  EXPECT_EQ(ids(admob.listGiftEcpm), Ids{AppConfig::AdmobGiftId});
  ASSERT_EQ(admob.listBannerGroup.list.size(), 2u);
  EXPECT_EQ(ids(admob.listBannerGroup.list[0]), (Ids{kFloor1, AppConfig::AdmobBannerId}));
  EXPECT_EQ(ids(admob.listBannerGroup.list[1]), Ids{kFloor2});
  EXPECT_EQ(admob.listBannerGroup.idxHighPriority, 0);
  EXPECT_EQ(admob.listBannerClGroup.idxHighPriority, -1);
  ASSERT_EQ(admob.listBannerClGroup.list.size(), 1u);
  EXPECT_EQ(ids(admob.listBannerClGroup.list[0]), Ids{AppConfig::AdmobBannerClId});
  EXPECT_TRUE(admob.listBannerRectGroup.list.empty());
}

TEST_F(AdsAdmobMyTest, ARefreshRebuildsOnlyWhatChangedAndAStrayPieceEveryTime) {
  AdsAdmobMy& admob = make({}, [](ObjectAdsCf& cf) {
    cf.stepFloorECPMFull = std::string(kFloor1) + ";";  // the trailing ';' is kept on purpose
    cf.stepFloorECPMGift = kFloor1;
    cf.stepFloorGrECPMBanner = std::string(kFloor1) + "#" + kFloor2 + "#ca-app-pub-1/3";
  });
  admob.listBannerGroup.idxList = 2;
  for (int refresh = 0; refresh < 2; ++refresh) {
    SCOPED_TRACE(refresh);
    admob.checkFloorInitRemote();
    EXPECT_TRUE(admob.fullisnew);
    EXPECT_FALSE(admob.giftisnew);
    EXPECT_FALSE(admob.bnnmisnew);
  }
  // A banner ladder rebuilt with fewer groups keeps its walk inside it.
  admob.advhelper->currConfig.stepFloorGrECPMBanner = "ca-app-pub-9/9";
  admob.checkFloorInitRemote();
  EXPECT_TRUE(admob.bnnmisnew);
  ASSERT_EQ(admob.listBannerGroup.list.size(), 1u);
  EXPECT_EQ(admob.listBannerGroup.idxList, 0);
}

TEST_F(AdsAdmobMyTest, HighPriorityAdsAreKeptByAClearOthersAreDropped) {
  struct Case {
    std::vector<LoadAnswer> answers;
    int loaded;
    bool kept;
  };
  const Case cases[] = {
      {{LoadAnswer::Ok}, 2, true},
      {{LoadAnswer::Fail, LoadAnswer::Ok}, 2, true},
      {{LoadAnswer::Fail, LoadAnswer::Fail, LoadAnswer::Ok}, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers.size());
    AdsAdmobMy& admob = make({.fullScript = c.answers}, [](ObjectAdsCf& cf) {
      twoFloors(cf);
      cf.idxHighPriorityFull = 1;
    });
    admob.loadFull(nullptr);
    run(0.2);
    EXPECT_EQ(admob.getFullLoaded(), c.loaded);
    admob.clearCurrFull();
    EXPECT_EQ(admob.getFullLoaded() > 0, c.kept);
    EXPECT_EQ(admob_rig::pluginOf(kAdmobType)->calls("clearCurrFull").size(), c.kept ? 0u : 1u);
    dropAdmob(scene());
  }
}

class AdsAdmobMyRevenueTest : public AdsAdmobMyTest {};

TEST_F(AdsAdmobMyRevenueTest, PaidValuesReachAnalyticsWithTheAdUnitOfTheFloorThatServed) {
  platform::appsflyer::AttributionService::startAdRevenue();
  rodove::sdk::MainThreadDispatcher::CreateInScene(scene());
  scene().create("DUViviriv").add<rodove::sdk::DUViviriv>();
  run(1.0);  // the services are ready
  AdsAdmobMy& admob = make({.fullScript = {LoadAnswer::Fail, LoadAnswer::Ok},
                            .giftScript = {LoadAnswer::Ok},
                            .paidValueMicros = 3000000000LL,
                            .paidPrecision = 2,
                            .paidCurrency = "EUR"},
                           twoFloors);
  admob.loadFull(nullptr);
  admob.loadGift(nullptr);
  run(0.2);
  ASSERT_TRUE(admob.showFull(nullptr));
  run(0.2);
  ASSERT_TRUE(admob.showGift(nullptr));
  run(0.2);
  std::vector<std::pair<std::string, std::string>> impressions;
  for (const auto& line : testing_support::analyticsLines(dataPath())) {
    if (line.value("event", "") != "ad_impression") continue;
    impressions.emplace_back(line["params"]["ad_unit_name"].get<std::string>(),
                             line["params"]["ad_format"].get<std::string>());
  }
  EXPECT_EQ(impressions, (std::vector<std::pair<std::string, std::string>>{
                             {kFloor2, "interstitial"}, {kFloor1, "reward_video"}}));
  const auto posts = platform::appsflyer::AttributionService::revenuePosts();
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[0].currency, "EUR");
}

}  // namespace
