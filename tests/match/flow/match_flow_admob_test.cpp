
#include <gtest/gtest.h>

#include "engine/net/reachability.hpp"
#include "engine/ui/ui_button.hpp"
#include "match/flow/arena_scene.hpp"
#include "match/flow/game_manager.hpp"
#include "match/level/level_controller.hpp"
#include "match/ui/menu_screen.hpp"
#include "match/ui/ui_manager.hpp"
#include "platform/android/device_profile.hpp"
#include "platform/android/simulated_admob_plugin.hpp"
#include "sdk/ads/ads_process_cb.hpp"
#include "sdk/ads/networks/admob/ads_admob_my.hpp"
#include "sdk/ads/networks/ads_facade_builder.hpp"
#include "sdk/core/sdk_manager.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using Battle::GameManager;
using Battle::ScreenName;

// The game over the AdMob adapter and its simulated plugin, which answers on a thread of its
// own: no stand-in between the facade and the plugin.
class MatchFlowAdmobThreadTest : public testing_support::EngineTest {
 protected:
  static constexpr float kShowSeconds = 2.0f;

  void SetUp() override {
    EngineTest::SetUp();
    engine::Reachability::setOverride(true);
    auto profile = platform::android::DeviceProfile::current();
    profile.adNetworks[platform::android::kAdmobType] =
        platform::android::AdNetworkScript{.latencyMs = 50, .showSeconds = kShowSeconds};
    platform::android::DeviceProfile::install(profile);
    scene().create("AdsProcessCB").add<AdsProcessCB>();
    scene().create("SDKManager").add<rodove::sdk::SDKManager>().counSessionGame = 1;
    admob = rodove::sdk::AdsAdmobMy::CreateInScene(scene());
    rodove::sdk::buildAdsFacade(scene(), {admob});
    Battle::ArenaScene::BuildGame(scene());
    step();
    game = GameManager::Instance();
    ui = Battle::UIManager::Instance();
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::Reachability::setOverride(std::nullopt);
  }

  bool matchStarted() { return game->levelController->currentLevel != nullptr; }
  bool onMenu() { return ui->GetScreen(ScreenName::MENU)->gameObject().activeSelf(); }
  std::shared_ptr<platform::android::SimulatedAdmobPlugin> plugin() {
    for (auto& p : platform::android::SimulatedAdmobPlugin::instances()) {
      if (p->type() == platform::android::kAdmobType) return p;
    }
    return nullptr;
  }

  rodove::sdk::AdsBase* admob = nullptr;
  GameManager* game = nullptr;
  Battle::UIManager* ui = nullptr;
};

TEST_F(MatchFlowAdmobThreadTest, PlayShowsTheAdmobInterstitialAndTheMatchStartsWhenItCloses) {
  // The game's own preload, a few seconds into the menu.
  run(GameManager::kLoadAdsDelay + 0.5);
  ASSERT_GT(admob->getFullLoaded(), 0);
  ASSERT_EQ(plugin()->calls("loadFull").size(), 1u);
  dynamic_cast<Battle::MenuScreen*>(ui->GetScreen(ScreenName::MENU))->playButton->click();
  step();
  ASSERT_EQ(plugin()->calls("showFull").size(), 1u);
  // The ad is up: the plugin's thread reports it shown, and the game waits on the menu.
  for (double t = 0.0; t < kShowSeconds - 0.2; t += kFrame) {
    step();
    ASSERT_FALSE(matchStarted());
    ASSERT_TRUE(onMenu());
  }
  run(0.4);
  EXPECT_TRUE(matchStarted());
  EXPECT_FALSE(onMenu());
}

}  // namespace
