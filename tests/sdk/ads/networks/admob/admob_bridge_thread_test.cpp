#include <atomic>
#include <latch>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/android/java_object.hpp"
#include "sdk/ads/networks/admob/ads_admob_my_bridge.hpp"
#include "sdk/ads/networks/admob/ads_admob_my_low_bridge.hpp"
#include "tests/sdk/ads/networks/admob/admob_rig.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using platform::android::JavaObject;
using platform::android::JavaType;
using platform::android::JavaValue;
using rodove::sdk::AdsAdmobMyBridge;
using rodove::sdk::AdsAdmobMyLowBridge;

// Above 2^31, so a value cut to 32 bits on the way shows.
constexpr std::int64_t kMicros = 3000000000LL;

// The callbacks of both tiers come from plugin threads of their own while the main thread
// steps; every event is raised on the main thread only, once per callback, in its tier only.
class AdmobBridgeThreadTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    admob_rig::addQueue(scene());
    admob_rig::addBridge<AdsAdmobMyBridge>(scene());
    admob_rig::addBridge<AdsAdmobMyLowBridge>(scene());
  }

  // The listener side of a tier's proxy, as the plugin calls it.
  template <class Bridge>
  static std::shared_ptr<JavaObject> listenerOf() {
    return std::dynamic_pointer_cast<JavaObject>(Bridge::Instance()->adsAdmobIF);
  }

  // Counts a raise on the main thread; anything else fails the test on the main thread.
  void count(int& counter) {
    if (std::this_thread::get_id() != main_) offMain = true;
    ++counter;
  }

  std::thread::id main_ = std::this_thread::get_id();
  bool offMain = false;  // main thread only, as the handlers
};

TEST_F(AdmobBridgeThreadTest, CallbacksFromSeveralPluginThreadsAreRaisedOnTheMainThreadOnly) {
  constexpr int kThreadsPerTier = 3;
  constexpr int kCallbacksPerThread = 200;
  constexpr int kRounds = 3;
  int normalLoaded = 0;
  int normalPaid = 0;
  int lowLoaded = 0;
  int lowPaid = 0;
  std::int64_t paidSum = 0;
  AdsAdmobMyBridge::onInterstitialLoaded.subscribe([&] { count(normalLoaded); });
  AdsAdmobMyBridge::onRewardPaid.subscribe([&](int, const std::string&, std::int64_t micros) {
    count(normalPaid);
    paidSum += micros;
  });
  AdsAdmobMyLowBridge::onInterstitialLoaded.subscribe([&] { count(lowLoaded); });
  AdsAdmobMyLowBridge::onRewardPaid.subscribe(
      [&](int, const std::string&, std::int64_t) { count(lowPaid); });
  const auto normal = listenerOf<AdsAdmobMyBridge>();
  const auto low = listenerOf<AdsAdmobMyLowBridge>();
  ASSERT_NE(normal, nullptr);
  ASSERT_NE(low, nullptr);
  for (int round = 1; round <= kRounds; ++round) {
    SCOPED_TRACE(round);
    std::latch start(2 * kThreadsPerTier + 1);
    std::atomic<int> finished{0};
    std::vector<std::thread> plugins;
    for (int t = 0; t < 2 * kThreadsPerTier; ++t) {
      const auto listener = t % 2 == 0 ? normal : low;
      plugins.emplace_back([&start, &finished, listener] {
        start.arrive_and_wait();
        for (int i = 0; i < kCallbacksPerThread; ++i) {
          listener->invoke("onFullLoaded", {}, JavaType::Void);
          listener->invoke("onGiftPaidEvent", {1, std::string("USD"), kMicros}, JavaType::Void);
        }
        finished.fetch_add(1);
      });
    }
    start.arrive_and_wait();
    // The main thread keeps stepping while the plugins report.
    while (finished.load() < 2 * kThreadsPerTier) step();
    for (std::thread& plugin : plugins) plugin.join();
    step();
    const int expected = round * kThreadsPerTier * kCallbacksPerThread;
    EXPECT_EQ(normalLoaded, expected);
    EXPECT_EQ(normalPaid, expected);
    EXPECT_EQ(lowLoaded, expected);
    EXPECT_EQ(lowPaid, expected);
    EXPECT_EQ(paidSum, expected * kMicros);
    EXPECT_FALSE(offMain);
  }
}

TEST_F(AdmobBridgeThreadTest, TheSimulatedPluginsReportFromTheirOwnThreadsToTheirOwnTier) {
  admob_rig::script(platform::android::kAdmobType, {.latencyMs = 50});
  int normalLoaded = 0;
  int lowLoaded = 0;
  AdsAdmobMyBridge::onRewardLoaded.subscribe([&] { count(normalLoaded); });
  AdsAdmobMyLowBridge::onRewardLoaded.subscribe([&] { count(lowLoaded); });
  for (int i = 0; i < 20; ++i) {
    AdsAdmobMyBridge::Instance()->clearCurrGift();
    AdsAdmobMyBridge::Instance()->loadGift("normal");
    AdsAdmobMyLowBridge::Instance()->clearCurrGift();
    AdsAdmobMyLowBridge::Instance()->loadGift("low");
    run(0.4);
  }
  EXPECT_EQ(normalLoaded, 20);
  EXPECT_EQ(lowLoaded, 20);
  EXPECT_FALSE(offMain);
}

TEST_F(AdmobBridgeThreadTest, ABridgeDestroyedWhilePluginThreadsReportDropsTheRest) {
  int loaded = 0;
  AdsAdmobMyBridge::onInterstitialLoaded.subscribe([&] { count(loaded); });
  const auto listener = listenerOf<AdsAdmobMyBridge>();
  std::latch start(3);
  std::atomic<bool> stop{false};
  std::vector<std::thread> plugins;
  // A frame's pass also runs what is queued while it runs, so plugin threads that never
  // stop reporting would keep the first step from ever ending; each reports a bounded run.
  constexpr int kReportsEach = 20000;
  for (int t = 0; t < 2; ++t) {
    plugins.emplace_back([&start, &stop, listener] {
      start.arrive_and_wait();
      for (int i = 0; i < kReportsEach && !stop.load(); ++i) {
        listener->invoke("onFullLoaded", {}, JavaType::Void);
      }
    });
  }
  start.arrive_and_wait();
  step();
  scene().destroy(AdsAdmobMyBridge::Instance()->gameObject());
  step();
  EXPECT_EQ(AdsAdmobMyBridge::Instance(), nullptr);
  step();
  const int heardBeforeTheEnd = loaded;
  stop.store(true);
  for (std::thread& plugin : plugins) plugin.join();
  step();
  EXPECT_EQ(loaded, heardBeforeTheEnd);
  EXPECT_FALSE(offMain);
}

}  // namespace
