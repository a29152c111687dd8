#include "platform/ironsource/iron_source_agent.hpp"

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/ui_rect.hpp"
#include "platform/android/device_profile.hpp"
#include "platform/ironsource/iron_source_events.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using platform::android::AdNetworkScript;
using platform::android::LoadAnswer;
using platform::ironsource::IronSource;
using platform::ironsource::IronSourceInterstitialEvents;
using platform::ironsource::IronSourceRewardedVideoEvents;

// The SDK's events come on its own thread, after the script's latency, and only once it has
// been initialised.
class IronSourceAgentThreadTest : public testing_support::EngineTest {
 protected:
  void script(AdNetworkScript s) {
    auto profile = platform::android::DeviceProfile::current();
    profile.adNetworks[platform::android::kIronSourceType] = std::move(s);
    platform::android::DeviceProfile::install(profile);
  }
  // Counts an event and checks that it came on another thread than the main one.
  template <class Event>
  void count(Event& event, std::atomic<int>& n) {
    event.subscribe([this, &n](auto&&...) {
      EXPECT_NE(std::this_thread::get_id(), main);
      ++n;
    });
  }
  const std::thread::id main = std::this_thread::get_id();
};

TEST_F(IronSourceAgentThreadTest, AnswersOnItsOwnThreadAfterInitAsScripted) {
  script({.fullLoad = LoadAnswer::Fail, .latencyMs = 100});
  std::atomic<int> inited = 0, ready = 0, failed = 0, available = 0;
  count(platform::ironsource::IronSourceEvents::onSdkInitializationCompletedEvent(), inited);
  count(IronSourceInterstitialEvents::onAdReadyEvent(), ready);
  count(IronSourceInterstitialEvents::onAdLoadFailedEvent(), failed);
  count(IronSourceRewardedVideoEvents::onAdAvailableEvent(), available);

  auto& agent = IronSource::Agent();
  agent.loadInterstitial();  // before init: nothing
  run(0.5);
  EXPECT_EQ(failed, 0);
  agent.init("key");
  agent.init("key");  // ignored
  agent.loadInterstitial();
  run(0.05);
  EXPECT_EQ(inited + failed + available, 0);
  run(0.1);
  EXPECT_EQ(inited, 1);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(ready, 0);
  // It fetched a rewarded video by itself.
  EXPECT_EQ(available, 1);
  EXPECT_TRUE(agent.isRewardedVideoAvailable());
  EXPECT_EQ(agent.initCalls(), 2);
}

// The test banner stands where ironSource's BANNER does: 320 wide and centred at its edge, so
// the game's corner buttons stay clear of it.
TEST_F(IronSourceAgentThreadTest, TheTestBannerIsCentredAtItsEdgeAndLeavesTheCornersFree) {
  script({.latencyMs = 100});
  auto& agent = IronSource::Agent();
  agent.init("key");
  agent.loadBanner(platform::ironsource::IronSourceBannerSize::BANNER,
                   platform::ironsource::IronSourceBannerPosition::TOP);
  run(0.3);
  agent.displayBanner();
  step();
  engine::GameObject* banner = scene().find("TestBannerIron");
  ASSERT_NE(banner, nullptr);
  ASSERT_TRUE(banner->activeSelf());
  engine::UiRect* strip = banner->transform().child(0)->gameObject().get<engine::UiRect>();
  ASSERT_NE(strip, nullptr);
  const engine::ScreenRect rect = strip->screenRect();
  const float screenWidth = static_cast<float>(engine::Screen::width());
  EXPECT_LT(rect.width, screenWidth / 3.0f);
  EXPECT_NEAR(rect.x + rect.width / 2.0f, screenWidth / 2.0f, 1.0f);
  EXPECT_NEAR(rect.y + rect.height, static_cast<float>(engine::Screen::height()), 1.0f);
}

}  // namespace
