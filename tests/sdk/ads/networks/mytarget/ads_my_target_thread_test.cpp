#include <atomic>
#include <latch>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/android/java_object.hpp"
#include "sdk/ads/ads_process_cb.hpp"
#include "tests/sdk/ads/fakes/fake_ads_helper_hooks.hpp"
#include "tests/sdk/ads/networks/mytarget/my_target_rig.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using platform::android::JavaObject;
using platform::android::JavaType;
using rodove::sdk::AD_State;
using rodove::sdk::AdsMyTarget;
using rodove::sdk::AdsMyTargetBridge;
using States = std::vector<AD_State>;

// The plugin reports from threads of its own while the main thread steps; the adapter and
// the bridge's events hear every callback on the main thread only, once each.
class AdsMyTargetThreadTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene().create(AdsProcessCB::kObjectName).add<AdsProcessCB>();
  }

  // Notes the thread of a call; anything but the main thread fails the test there.
  void onMainThread() {
    if (std::this_thread::get_id() != main_) offMain = true;
  }

  ads_fakes::FakeAdsHelperHooks hooks{false};
  std::thread::id main_ = std::this_thread::get_id();
  bool offMain = false;  // main thread only, as the handlers
};

TEST_F(AdsMyTargetThreadTest, CallbacksFromSeveralPluginThreadsAreHeardOnTheMainThreadOnly) {
  constexpr int kThreads = 4;
  constexpr int kCallbacksPerThread = 200;
  AdsMyTarget& adapter = mytarget_rig::make(scene(), hooks, {});
  int loaded = 0;
  int rewarded = 0;
  AdsMyTargetBridge::onInterstitialLoaded.subscribe([&] {
    onMainThread();
    ++loaded;
  });
  AdsMyTargetBridge::onRewardReward.subscribe([&] {
    onMainThread();
    ++rewarded;
  });
  const auto listener =
      std::dynamic_pointer_cast<JavaObject>(AdsMyTargetBridge::Instance()->adsMyTargetIF);
  ASSERT_NE(listener, nullptr);
  std::latch start(kThreads + 1);
  std::atomic<int> finished{0};
  std::vector<std::thread> plugins;
  for (int t = 0; t < kThreads; ++t) {
    plugins.emplace_back([&start, &finished, listener] {
      start.arrive_and_wait();
      for (int i = 0; i < kCallbacksPerThread; ++i) {
        listener->invoke("onFullLoaded", {}, JavaType::Void);
        listener->invoke("onGiftReward", {}, JavaType::Void);
        listener->invoke("onBannerPaidEvent", {1, std::string("USD"), std::int64_t{1500}},
                         JavaType::Void);
      }
      finished.fetch_add(1);
    });
  }
  start.arrive_and_wait();
  while (finished.load() < kThreads) step();
  for (std::thread& plugin : plugins) plugin.join();
  step();
  EXPECT_EQ(loaded, kThreads * kCallbacksPerThread);
  EXPECT_EQ(rewarded, kThreads * kCallbacksPerThread);
  EXPECT_TRUE(adapter.isFullLoaded);
  EXPECT_TRUE(adapter.isRewardCom);
  EXPECT_FALSE(offMain);
}

TEST_F(AdsMyTargetThreadTest, TheSimulatedPluginsAnswersReachTheCallbacksOnTheMainThread) {
  mytarget_rig::script({.latencyMs = 50});
  AdsMyTarget& adapter = mytarget_rig::make(scene(), hooks, {.full = "a"});
  States seen;
  const auto rec = [&](AD_State s) {
    onMainThread();
    seen.push_back(s);
  };
  for (int round = 0; round < 10; ++round) {
    SCOPED_TRACE(round);
    seen.clear();
    adapter.loadFull(rec);
    run(0.1);
    ASSERT_EQ(seen, States{AD_State::AD_LOAD_OK});
    ASSERT_TRUE(adapter.showFull(rec));
    run(0.2);
    EXPECT_EQ(seen, (States{AD_State::AD_LOAD_OK, AD_State::AD_SHOW, AD_State::AD_CLOSE}));
  }
  EXPECT_FALSE(offMain);
}

}  // namespace
