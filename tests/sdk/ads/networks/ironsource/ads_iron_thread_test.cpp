#include <latch>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/android/device_profile.hpp"
#include "sdk/ads/ads_process_cb.hpp"
#include "sdk/ads/game_ads_helper_bridge.hpp"
#include "sdk/ads/networks/ironsource/ads_iron.hpp"
#include "sdk/core/prefs/prefs_base.hpp"
#include "tests/sdk/ads/networks/ironsource/iron_rig.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using platform::android::ShowAnswer;
using rodove::sdk::AD_State;
using rodove::sdk::AdsIron;

// The SDK answers on its own thread and the consent answer may come from any: everything the
// adapter does with them, and every callback, happens on the main thread.
class AdsIronThreadTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene().create("AdsProcessCB").add<AdsProcessCB>();
    iron_rig::freshRun();
  }
  rodove::sdk::AdCallBack rec() {
    return [this](AD_State s) {
      seen.push_back(s);
      EXPECT_EQ(std::this_thread::get_id(), main);
    };
  }
  const std::thread::id main = std::this_thread::get_id();
  std::vector<AD_State> seen;
};

TEST_F(AdsIronThreadTest, AConsentFromAnotherThreadAndTheSdksAnswersReachTheMainThread) {
  iron_rig::script({.rewardEarned = true, .latencyMs = 20});
  AdsIron& adapter = scene().create("AdsIron").add<AdsIron>();
  adapter.InitAds();
  // The dialog answers on a thread of its own while the game goes on with its frames.
  std::latch raised(1);
  std::thread dialog([&raised] {
    GameAdsHelperBridge::CBRequestGDPR().raise(1, platform::android::DeviceProfile::kGrantedRecord);
    raised.count_down();
  });
  for (int frame = 0; frame < 600 && iron_rig::agent().initCalls() == 0; ++frame) step();
  raised.wait();
  dialog.join();
  // The SDK reports its initialisation.
  run(0.5);
  // The consent went to the SDK from the main thread, before its init.
  ASSERT_EQ(iron_rig::agent().initCalls(), 1);
  EXPECT_EQ(iron_rig::agent().consent(), true);
  EXPECT_EQ(rodove::sdk::PrefsBase::Instance().getInt("mem_ss_consent_ir", -1), 1);

  adapter.loadFull(rec());
  run(0.5);
  ASSERT_TRUE(adapter.showFull(rec()));
  run(0.5);
  ASSERT_GT(adapter.getGiftLoaded(), 0);
  ASSERT_TRUE(adapter.showGift(rec()));
  run(0.5);
  EXPECT_EQ(seen,
            (std::vector<AD_State>{AD_State::AD_LOAD_OK, AD_State::AD_SHOW, AD_State::AD_CLOSE,
                                   AD_State::AD_SHOW, AD_State::AD_REWARD_OK, AD_State::AD_CLOSE}));
}

}  // namespace
