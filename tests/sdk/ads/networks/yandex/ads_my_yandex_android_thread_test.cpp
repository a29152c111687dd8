#include "sdk/ads/networks/yandex/ads_my_yandex_android.hpp"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "platform/android/device_profile.hpp"
#include "platform/android/simulated_yandex_plugin.hpp"
#include "sdk/ads/ads_process_cb.hpp"
#include "sdk/ads/networks/yandex/ads_my_yandex_bridge.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using platform::android::LoadAnswer;
using platform::android::SimulatedYandexPlugin;
using rodove::plugin::Android::AdsMyYandexAndroid;
using rodove::sdk::AdsMyYandexBridge;

// The proxy the game never builds, built by hand over the simulated Yandex plugin: its
// commands reach the plugin as Java calls, and the plugin's callbacks, made on its own thread,
// reach the bridge's events on the main thread.
class AdsMyYandexAndroidThreadTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene().create("AdsProcessCB").add<AdsProcessCB>();
    AdsMyYandexBridge::CreateInScene(scene());
  }
  void script(LoadAnswer fill) {
    auto profile = platform::android::DeviceProfile::current();
    profile.adNetworks[platform::android::kYandexType] = {.fullLoad = fill, .giftLoad = fill};
    platform::android::DeviceProfile::install(profile);
  }
};

TEST_F(AdsMyYandexAndroidThreadTest, CommandsReachThePluginAndItsAnswersTheBridgesEvents) {
  struct Case {
    LoadAnswer fill;
    std::string heard;
  };
  const Case cases[] = {{LoadAnswer::Ok, "loaded"}, {LoadAnswer::Fail, "failed"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heard);
    script(c.fill);
    std::shared_ptr<AdsMyYandexAndroid> proxy = AdsMyYandexAndroid::create();
    auto plugins = SimulatedYandexPlugin::instances();
    ASSERT_FALSE(plugins.empty());
    std::shared_ptr<SimulatedYandexPlugin> plugin = plugins.back();
    EXPECT_EQ(plugin->type(), platform::android::kYandexType);
    std::vector<std::string> heard;
    // Raised on the main thread, from the callback queue.
    const auto loaded =
        AdsMyYandexBridge::onInterstitialLoaded.subscribe([&] { heard.push_back("loaded"); });
    const auto failed = AdsMyYandexBridge::onInterstitialLoadFail.subscribe(
        [&](std::string) { heard.push_back("failed"); });
    proxy->Initialize();
    proxy->loadFull("R-M-2741806-3");
    ASSERT_EQ(plugin->calls("loadFull").size(), 1u);
    EXPECT_EQ(plugin->calls("loadFull")[0].args, std::vector<std::string>{"\"R-M-2741806-3\""});
    EXPECT_EQ(plugin->calls("Initialize").size(), 1u);
    for (int frame = 0; frame < 100 && heard.empty(); ++frame) step();
    EXPECT_EQ(heard, std::vector<std::string>{c.heard});
    AdsMyYandexBridge::onInterstitialLoaded.unsubscribe(loaded);
    AdsMyYandexBridge::onInterstitialLoadFail.unsubscribe(failed);
    proxy->releasePlugin();
  }
}

TEST_F(AdsMyYandexAndroidThreadTest, ACommandWithoutItsPluginIsLoggedAndReportedAsTheFailedLoad) {
  std::shared_ptr<AdsMyYandexAndroid> proxy = AdsMyYandexAndroid::create();
  proxy->releasePlugin();
  std::vector<std::string> heard;
  AdsMyYandexBridge::onRewardLoadFail.subscribe([&](std::string) { heard.push_back("failed"); });
  proxy->loadGift("R-M-2741806-6");
  EXPECT_FALSE(proxy->showGift());
  step();
  EXPECT_EQ(heard, std::vector<std::string>{"failed"});
}

}  // namespace
