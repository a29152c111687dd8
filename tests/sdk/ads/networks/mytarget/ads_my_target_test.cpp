#include "sdk/ads/networks/mytarget/ads_my_target.hpp"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/ads/ads_process_cb.hpp"
#include "tests/sdk/ads/fakes/fake_ads_helper_hooks.hpp"
#include "tests/sdk/ads/networks/ad_network_contract.hpp"
#include "tests/sdk/ads/networks/mytarget/my_target_rig.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using platform::android::AdNetworkScript;
using platform::android::LoadAnswer;
using platform::android::ShowAnswer;
using rodove::sdk::AD_State;
using rodove::sdk::AdsMyTarget;
using States = std::vector<AD_State>;

// The adapter over the simulated plugin keeps the contract of every adapter. Its interstitial
// and rewarded ladders try the last floor once more after 1 s, and the plugin answers a load
// only with loaded or failed.
struct MyTargetRig {
  static constexpr float kLastFloorRetrySeconds = 1.0f;
  static constexpr bool kReportsLoadOkWait = false;
  static rodove::sdk::AdsBase& make(engine::Scene& scene, int, const AdNetworkScript& script) {
    static std::unique_ptr<ads_fakes::FakeAdsHelperHooks> hooks;
    hooks = std::make_unique<ads_fakes::FakeAdsHelperHooks>(false);
    mytarget_rig::script(script);
    return mytarget_rig::make(scene, *hooks, {});
  }
};

}  // namespace

namespace ads_contract {
INSTANTIATE_TYPED_TEST_SUITE_P(MyTarget, AdNetworkContractTest, MyTargetRig);
}  // namespace ads_contract

namespace {

class AdsMyTargetTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene().create(AdsProcessCB::kObjectName).add<AdsProcessCB>();
  }
  AdsMyTarget& make(const mytarget_rig::Floors& floors, AdNetworkScript script = {},
                    bool withBridge = true) {
    mytarget_rig::script(script);
    return mytarget_rig::make(scene(), hooks, floors, withBridge);
  }
  rodove::sdk::AdCallBack rec() {
    return [this](AD_State s) { seen.push_back(s); };
  }
  // The ids the plugin was asked to load by `method`, in order.
  static std::vector<std::string> sent(const std::string& method) {
    std::vector<std::string> ids;
    for (const auto& call : mytarget_rig::plugin()->calls(method)) {
      const std::string& quoted = call.args[0];
      ids.push_back(quoted.substr(1, quoted.size() - 2));
    }
    return ids;
  }

  ads_fakes::FakeAdsHelperHooks hooks{false};
  States seen;
};

std::vector<std::string> idsOf(const rodove::sdk::ListAdsECPM& ladder) {
  std::vector<std::string> ids;
  for (const auto& floor : ladder.list) ids.push_back(floor.adsid);
  return ids;
}

TEST_F(AdsMyTargetTest, LaddersKeepEveryPartAndEndWithTheDefaultId) {
  struct Case {
    std::string config;
    std::vector<std::string> floors;
  };
  const Case cases[] = {
      {"", {"mt-full-default"}},
      {"a;;b", {"a", "", "b", "mt-full-default"}},
      {"a;;b;", {"a", "", "b", "", "mt-full-default"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.config);
    AdsMyTarget& adapter = make({.banner = c.config, .full = c.config, .gift = c.config});
    EXPECT_EQ(idsOf(adapter.listFullEcpm), c.floors);
    EXPECT_EQ(idsOf(adapter.listGiftEcpm).size(), c.floors.size());
    EXPECT_EQ(idsOf(adapter.listBannerEcpm).size(), c.floors.size());
  }
}

// A floor without an id is a failed floor: the walk goes on past it, only the floors with an
// id reach the plugin, and the last floor's failure answers the load.
TEST_F(AdsMyTargetTest, FloorsWithoutAnIdFailAndEveryLoadIsAnswered) {
  struct Case {
    std::string config;
    std::string defaultId;
    std::vector<std::string> sent;
  };
  const Case cases[] = {
      {"a;;b;", "", {"a", "b"}},
      {"a;;b;", "df", {"a", "b", "df"}},
      {"", "", {}},
      {";", "", {}},
  };
  const AdNetworkScript failing{
      .fullLoad = LoadAnswer::Fail, .giftLoad = LoadAnswer::Fail, .bannerLoad = LoadAnswer::Fail};
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.config + "\" default \"" + c.defaultId + "\"");
    AdsMyTarget& adapter = make({.banner = c.config,
                                 .full = c.config,
                                 .gift = c.config,
                                 .bannerId = c.defaultId,
                                 .fullId = c.defaultId,
                                 .giftId = c.defaultId},
                                failing);
    States full, gift, banner;
    adapter.loadFull([&](AD_State s) { full.push_back(s); });
    adapter.loadGift([&](AD_State s) { gift.push_back(s); });
    adapter.loadBanner([&](AD_State s) { banner.push_back(s); });
    run(1.5);
    EXPECT_EQ(full, States{AD_State::AD_LOAD_FAIL});
    EXPECT_EQ(gift, States{AD_State::AD_LOAD_FAIL});
    EXPECT_EQ(banner, States{AD_State::AD_LOAD_FAIL});
    EXPECT_EQ(sent("loadFull"), c.sent);
    EXPECT_EQ(sent("loadGift"), c.sent);
    EXPECT_EQ(sent("showBanner"), c.sent);
    EXPECT_EQ(adapter.getFullLoaded(), 0);
    EXPECT_FALSE(adapter.isFullLoading);
    EXPECT_FALSE(adapter.bannerInfo.isBNLoading);
  }
}

TEST_F(AdsMyTargetTest, AFloorWithoutAnIdPassesTheLoadToTheNextFloor) {
  AdsMyTarget& adapter = make({.full = ";b"}, {.fullScript = {LoadAnswer::Ok}});
  adapter.loadFull(rec());
  step();
  EXPECT_EQ(seen, States{AD_State::AD_LOAD_OK});
  EXPECT_EQ(sent("loadFull"), std::vector<std::string>{"b"});
}

TEST_F(AdsMyTargetTest, WithoutABridgeLoadsFailAndShowsReturnFalse) {
  AdsMyTarget& adapter = make({.full = "a", .gift = "a"}, {}, false);
  ASSERT_EQ(rodove::sdk::AdsMyTargetBridge::Instance(), nullptr);
  adapter.InitAds();
  States full, gift, banner;
  adapter.loadFull([&](AD_State s) { full.push_back(s); });
  adapter.loadGift([&](AD_State s) { gift.push_back(s); });
  EXPECT_FALSE(adapter.showBanner(
      0, 320, [&](AD_State s) { banner.push_back(s); }, 0.0f, false));
  run(1.5);
  EXPECT_EQ(full, States{AD_State::AD_LOAD_FAIL});
  EXPECT_EQ(gift, States{AD_State::AD_LOAD_FAIL});
  EXPECT_EQ(banner, States{AD_State::AD_LOAD_FAIL});

  // A loaded ad whose bridge has gone is not shown.
  adapter.isFullLoaded = true;
  adapter.isGiftLoaded = true;
  adapter.listBannerEcpm.list[0].isLoaded = true;
  EXPECT_FALSE(adapter.showFull(rec()));
  EXPECT_FALSE(adapter.showGift(rec()));
  EXPECT_FALSE(adapter.showBanner(0, 320, rec(), 0.0f, false));
  adapter.hideBanner();
  adapter.clearCurrFull();
  run(1.0);
  EXPECT_TRUE(seen.empty());
}

TEST_F(AdsMyTargetTest, AShowThePluginRefusesReturnsFalseAndKeepsTheAd) {
  AdsMyTarget& adapter =
      make({}, {.fullShow = ShowAnswer::Refused, .giftShow = ShowAnswer::Refused});
  adapter.loadFull(nullptr);
  adapter.loadGift(nullptr);
  step();
  ASSERT_EQ(adapter.getFullLoaded(), 1);
  ASSERT_EQ(adapter.getGiftLoaded(), 1);
  EXPECT_FALSE(adapter.showFull(rec()));
  EXPECT_FALSE(adapter.showGift(rec()));
  EXPECT_EQ(mytarget_rig::plugin()->calls("showFull").size(), 1u);
  EXPECT_EQ(mytarget_rig::plugin()->calls("showGift").size(), 1u);
  run(1.0);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(adapter.getFullLoaded(), 1);
  EXPECT_EQ(adapter.getGiftLoaded(), 1);
}

TEST_F(AdsMyTargetTest, ALoadedBannerFloorIsShownAgainWithAShowReportedTwice) {
  AdsMyTarget& adapter = make({.banner = "a;b"}, {.bannerScript = {LoadAnswer::Fail}});
  EXPECT_FALSE(adapter.showBanner(1, 320, rec(), 0.0f, false));
  // The first floor's failure, then the second floor's load, each back at a frame.
  stepFrames(2);
  EXPECT_EQ(seen, States{AD_State::AD_LOAD_OK});
  EXPECT_EQ(sent("showBanner"), (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(adapter.listBannerEcpm.list[0].isLoaded);
  EXPECT_TRUE(adapter.listBannerEcpm.list[1].isLoaded);
  EXPECT_EQ(hooks.calls, std::vector<std::string>{"onBannerLoadOk 8"});

  seen.clear();
  EXPECT_TRUE(adapter.showBanner(1, 320, rec(), 4.0f, false));
  EXPECT_EQ(seen, (States{AD_State::AD_SHOW, AD_State::AD_SHOW}));
  EXPECT_EQ(sent("showBanner"), (std::vector<std::string>{"a", "b", "b"}));
}

TEST_F(AdsMyTargetTest, ABannerShowDuringALoadOnlyMovesTheBanner) {
  AdsMyTarget& adapter = make({}, {.latencyMs = 500});
  EXPECT_FALSE(adapter.showBanner(0, 320, rec(), 0.0f, false));
  States second;
  EXPECT_FALSE(adapter.showBanner(
      1, 300, [&](AD_State s) { second.push_back(s); }, 7.0f, false));
  const auto moves = mytarget_rig::plugin()->calls("setBannerPos");
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].args, (std::vector<std::string>{"1", "300", "7"}));
  run(0.6);
  EXPECT_EQ(seen, States{AD_State::AD_LOAD_OK});
  EXPECT_TRUE(second.empty());
}

TEST_F(AdsMyTargetTest, AnInterstitialLadderThatAllFailsAnswersASecondAfterItsLastFloor) {
  AdsMyTarget& adapter = make({.full = "a;b"}, {.fullLoad = LoadAnswer::Fail});
  adapter.loadFull(rec());
  // Each failure comes back from the plugin's thread at the next frame, and the next floor is
  // asked for at once.
  stepFrames(3);
  EXPECT_EQ(sent("loadFull"), (std::vector<std::string>{"a", "b", "mt-full-default"}));
  run(0.9);
  EXPECT_TRUE(seen.empty());
  run(0.2);
  EXPECT_EQ(seen, States{AD_State::AD_LOAD_FAIL});
  EXPECT_EQ(sent("loadFull").size(), 3u);
}

TEST_F(AdsMyTargetTest, ConfigurationChangesRebuildTheLadders) {
  AdsMyTarget& adapter = make({});
  hooks.currConfig.mytargetStepFloorECPMGift = "x;y";
  adapter.initGift();
  EXPECT_EQ(idsOf(adapter.listGiftEcpm), (std::vector<std::string>{"x", "y", "mt-gift-default"}));
}

}  // namespace
