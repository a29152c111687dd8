#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/ads/networks/admob/ads_admob_my.hpp"
#include "sdk/ads/networks/admob/ads_admob_my_low.hpp"
#include "tests/sdk/ads/networks/admob/admob_rig.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using platform::android::AdNetworkScript;
using platform::android::kAdmobLowType;
using platform::android::kAdmobType;
using platform::android::LoadAnswer;
using rodove::sdk::AD_State;
using States = std::vector<AD_State>;

// Both AdMob tiers at once, each over its own plugin instance answering on its own thread:
// what one tier's plugin reports reaches only that tier's adapter, on the main thread.
class AdmobTiersThreadTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    admob_rig::addQueue(scene());
  }
  // Records what a callback hears, and whether it came on the main thread.
  rodove::sdk::AdCallBack rec(States& into) {
    return [this, &into](AD_State s) {
      if (std::this_thread::get_id() != main) offMain = true;
      into.push_back(s);
    };
  }

  std::thread::id main = std::this_thread::get_id();
  bool offMain = false;  // main thread only, as the callbacks
};

TEST_F(AdmobTiersThreadTest, BothTiersLoadAndShowAtOnceAndTheirCallbacksNeverCross) {
  // The normal tier fills its rewarded ad and pays the reward; the low tier's plugin has no
  // interstitial and holds back the reward.
  auto& normal = admob_rig::makeAdapter<rodove::sdk::AdsAdmobMy>(
      scene(), kAdmobType, {.latencyMs = 30, .showSeconds = 0.3f});
  auto& low = admob_rig::makeAdapter<rodove::sdk::AdsAdmobMyLow>(
      scene(), kAdmobLowType,
      {.fullLoad = LoadAnswer::Fail, .rewardEarned = false, .latencyMs = 70, .showSeconds = 0.5f});
  step();
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    States normalFull, normalGift, lowFull, lowGift;
    normal.loadFull(rec(normalFull));
    low.loadFull(rec(lowFull));
    normal.loadGift(rec(normalGift));
    low.loadGift(rec(lowGift));
    run(0.2);
    EXPECT_EQ(normalFull, States{AD_State::AD_LOAD_OK});
    EXPECT_EQ(normalGift, States{AD_State::AD_LOAD_OK});
    EXPECT_EQ(lowGift, States{AD_State::AD_LOAD_OK});
    EXPECT_TRUE(lowFull.empty());  // its failure is reported after the retry
    run(1.0);
    EXPECT_EQ(lowFull, States{AD_State::AD_LOAD_FAIL});
    normalGift.clear();
    lowGift.clear();
    ASSERT_TRUE(normal.showGift(rec(normalGift)));
    ASSERT_TRUE(low.showGift(rec(lowGift)));
    run(1.0);
    EXPECT_EQ(normalGift, (States{AD_State::AD_SHOW, AD_State::AD_REWARD_OK, AD_State::AD_CLOSE}));
    EXPECT_EQ(lowGift, (States{AD_State::AD_SHOW, AD_State::AD_REWARD_FAIL, AD_State::AD_CLOSE}));
    normal.clearCurrFull();
  }
  const auto normalPlugin = admob_rig::pluginOf(kAdmobType);
  const auto lowPlugin = admob_rig::pluginOf(kAdmobLowType);
  EXPECT_EQ(normalPlugin->calls("showGift").size(), 3u);
  EXPECT_EQ(lowPlugin->calls("showGift").size(), 3u);
  EXPECT_EQ(lowPlugin->calls("loadFull").size(), 3u);
  EXPECT_FALSE(offMain);
}

}  // namespace
