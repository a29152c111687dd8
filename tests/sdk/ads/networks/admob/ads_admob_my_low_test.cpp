#include "sdk/ads/networks/admob/ads_admob_my_low.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "sdk/ads/networks/admob/ads_admob_my_low_bridge.hpp"
#include "sdk/core/app_config.hpp"
#include "sdk/core/config/config_keys.hpp"
#include "tests/sdk/ads/networks/ad_network_contract.hpp"
#include "tests/sdk/ads/networks/admob/admob_rig.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using platform::android::AdNetworkScript;
using platform::android::kAdmobLowType;
using platform::android::LoadAnswer;
using rodove::sdk::AD_State;
using rodove::sdk::AdsAdmobMyLow;
using rodove::sdk::AdsAdmobMyLowBridge;
using States = std::vector<AD_State>;
using Args = std::vector<std::string>;

AdsAdmobMyLow& makeLow(engine::Scene& scene, const AdNetworkScript& script) {
  return admob_rig::makeAdapter<AdsAdmobMyLow>(scene, kAdmobLowType, script);
}

void dropLow(engine::Scene& scene) {
  if (auto* adapter = scene.findFirst<AdsAdmobMyLow>()) scene.destroy(adapter->gameObject());
  if (auto* bridge = scene.find(AdsAdmobMyLowBridge::kObjectName)) scene.destroy(*bridge);
  engine::Engine::current().step(0.0);
}

struct AdmobLowRig {
  static constexpr float kLastFloorRetrySeconds = 1.0f;
  static constexpr bool kReportsLoadOkWait = false;
  static constexpr bool kKeepsAdAfterRefusal = false;

  static rodove::sdk::AdsBase& make(engine::Scene& scene, int /*type*/,
                                    const AdNetworkScript& script) {
    dropLow(scene);
    AdsAdmobMyLow& adapter = makeLow(scene, script);
    engine::Engine::current().step(0.0);
    return adapter;
  }
};

}  // namespace

namespace ads_contract {
INSTANTIATE_TYPED_TEST_SUITE_P(AdmobLow, AdNetworkContractTest, AdmobLowRig);
}  // namespace ads_contract

namespace {

class AdsAdmobMyLowTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    admob_rig::addQueue(scene());
  }
  AdsAdmobMyLow& make(const AdNetworkScript& script) {
    AdsAdmobMyLow& adapter = makeLow(scene(), script);
    step();
    return adapter;
  }
  rodove::sdk::AdCallBack rec() {
    return [this](AD_State s) { seen.push_back(s); };
  }
  std::vector<platform::android::PluginCall> calls(const char* method) {
    return admob_rig::pluginOf(kAdmobLowType)->calls(method);
  }
  std::vector<std::string>& facadeCalls(AdsAdmobMyLow& low) {
    return static_cast<ads_fakes::FakeAdsHelperHooks*>(low.advhelper)->calls;
  }

  States seen;
};

TEST_F(AdsAdmobMyLowTest, EachFormatLoadsItsOneFixedAdUnitAndThePluginIsNeverInitialised) {
  AdsAdmobMyLow& low = make({});
  low.loadFull(rec());
  low.loadGift(rec());
  EXPECT_FALSE(low.showBanner(1, 320, rec(), 4.5f, true));
  run(0.2);
  EXPECT_EQ(seen, (States{AD_State::AD_LOAD_OK, AD_State::AD_LOAD_OK, AD_State::AD_LOAD_OK}));
  ASSERT_EQ(calls("loadFull").size(), 1u);
  EXPECT_EQ(calls("loadFull")[0].args, Args{'"' + std::string(AppConfig::AdmobLowFullId) + '"'});
  ASSERT_EQ(calls("loadGift").size(), 1u);
  EXPECT_EQ(calls("loadGift")[0].args, Args{'"' + std::string(AppConfig::AdmobLowGiftId) + '"'});
  // The banner loads by being shown; it never goes through loadBanner.
  ASSERT_EQ(calls("showBanner").size(), 1u);
  EXPECT_EQ(calls("showBanner")[0].args, (Args{'"' + std::string(AppConfig::AdmobLowBannerId) + '"',
                                               "1", "320", "0", "false", "4.5"}));
  EXPECT_TRUE(calls("loadBanner").empty());
  EXPECT_TRUE(calls("Initialize").empty());
  EXPECT_EQ(facadeCalls(low), std::vector<std::string>{"onBannerLoadOk 10"});
  EXPECT_EQ(low.getname(), "adsmobMyLow");
  EXPECT_EQ(low.adsType, 10);
}

TEST_F(AdsAdmobMyLowTest, TheStoredFullImageIdReplacesTheInterstitialUnitAtTheFirstFrame) {
  rodove::sdk::ConfigKeys::kDefaultFullImageId.set("ca-app-pub-5/55");
  AdsAdmobMyLow& low = make({});
  EXPECT_EQ(low.fullId, "ca-app-pub-5/55");
  low.loadFull(nullptr);
  step();
  EXPECT_EQ(calls("loadFull").at(0).args, Args{"\"ca-app-pub-5/55\""});
}

TEST_F(AdsAdmobMyLowTest, ABannerThatNeverFillsIsTriedABoundedNumberOfTimesThenReported) {
  struct Case {
    int toTryLoad;
  };
  for (const Case c : {Case{1}, Case{3}}) {
    SCOPED_TRACE(c.toTryLoad);
    seen.clear();
    AdsAdmobMyLow& low = make({.bannerLoad = LoadAnswer::Fail});
    low.toTryLoad = c.toTryLoad;
    low.showBanner(0, 320, rec(), 0.0f, false);
    // Spaced a second apart, not in a loop against the plugin.
    step();
    EXPECT_EQ(calls("showBanner").size(), 1u);
    run(0.9);
    EXPECT_EQ(calls("showBanner").size(), 1u);
    EXPECT_TRUE(seen.empty());
    run(c.toTryLoad * 1.0);
    run(2.0);
    EXPECT_EQ(calls("showBanner").size(), static_cast<std::size_t>(c.toTryLoad));
    EXPECT_EQ(seen, States{AD_State::AD_LOAD_FAIL});
    EXPECT_EQ(facadeCalls(low), std::vector<std::string>{"onBannerLoadFail 10"});
    dropLow(scene());
  }
}

TEST_F(AdsAdmobMyLowTest, AShowBannerWhileOneLoadsOnlyReplacesTheCallback) {
  AdsAdmobMyLow& low = make({.latencyMs = 200});
  States first;
  low.showBanner(
      0, 320, [&first](AD_State s) { first.push_back(s); }, 0.0f, false);
  low.showBanner(1, 320, rec(), 0.0f, false);
  run(0.3);
  EXPECT_EQ(calls("showBanner").size(), 1u);
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(seen, States{AD_State::AD_LOAD_OK});
}

TEST_F(AdsAdmobMyLowTest, ARewardedLoadWithAnUnusableIdFailsItAndTheOneItReplaces) {
  AdsAdmobMyLow& low = make({.giftLoad = LoadAnswer::Never});
  States earlier;
  low.loadGift([&earlier](AD_State s) { earlier.push_back(s); });
  ASSERT_EQ(calls("loadGift").size(), 1u);
  low.giftId.clear();
  low.loadGift(rec());
  EXPECT_TRUE(seen.empty());
  step();
  EXPECT_EQ(seen, States{AD_State::AD_LOAD_FAIL});
  EXPECT_EQ(earlier, States{AD_State::AD_LOAD_FAIL});
  EXPECT_EQ(calls("loadGift").size(), 1u);
}

TEST_F(AdsAdmobMyLowTest, ItsAdsAreNeverOfferedAheadAsHighPriority) {
  AdsAdmobMyLow& low = make({});
  low.loadFull(nullptr);
  low.loadGift(nullptr);
  step();
  EXPECT_EQ(low.getFullLoaded(), 1);
  EXPECT_EQ(low.getGiftLoaded(), 1);
}

}  // namespace
