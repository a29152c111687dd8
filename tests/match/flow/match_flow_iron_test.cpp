#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/net/reachability.hpp"
#include "engine/ui/ui_button.hpp"
#include "match/flow/arena_scene.hpp"
#include "match/flow/game_manager.hpp"
#include "match/level/level_controller.hpp"
#include "match/ui/menu_screen.hpp"
#include "match/ui/ui_manager.hpp"
#include "platform/android/ad_network_script.hpp"
#include "platform/android/device_profile.hpp"
#include "platform/android/simulated_admob_plugin.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/ads/ads_process_cb.hpp"
#include "sdk/ads/networks/admob/ads_admob_my.hpp"
#include "sdk/ads/networks/ads_facade_builder.hpp"
#include "sdk/ads/networks/ironsource/ads_iron.hpp"
#include "sdk/core/prefs/prefs_base.hpp"
#include "sdk/core/sdk_manager.hpp"
#include "tests/sdk/ads/networks/ironsource/iron_rig.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using Battle::GameManager;
using Battle::ScreenName;
using platform::android::LoadAnswer;

// The game over the facade's default rotation, ironSource first and AdMob behind it, each
// network's SDK answering on a thread of its own: Play's interstitial comes from ironSource
// when it fills, and from AdMob when ironSource fails.
class MatchFlowIronThreadTest : public testing_support::EngineTest {
 protected:
  void TearDown() override {
    EngineTest::TearDown();
    engine::Reachability::setOverride(std::nullopt);
  }

  void openGame(const platform::android::AdNetworkScript& iron) {
    engine::Reachability::setOverride(true);
    iron_rig::freshRun();
    iron_rig::script(iron);
    auto profile = platform::android::DeviceProfile::current();
    profile.adNetworks[platform::android::kAdmobType] =
        platform::android::AdNetworkScript{.latencyMs = 50, .showSeconds = 1.0f};
    platform::android::DeviceProfile::install(profile);
    // The consent was given in an earlier run.
    rodove::sdk::PrefsBase::Instance().setInt("mem_ss_consent_ir", 1);
    // The store outlives a restart: no revenue counted yet.
    rodove::sdk::PrefsBase::Instance().setFloat("mem_paid_iron_ltv", 0.0f);
    scene().create("AdsProcessCB").add<AdsProcessCB>();
    scene().create("SDKManager").add<rodove::sdk::SDKManager>().counSessionGame = 1;
    rodove::sdk::AdsBase* admob = rodove::sdk::AdsAdmobMy::CreateInScene(scene());
    rodove::sdk::AdsBase* ironSource = rodove::sdk::AdsIron::create(scene());
    rodove::sdk::buildAdsFacade(scene(), {admob, ironSource});
    Battle::ArenaScene::BuildGame(scene());
    step();
    game = GameManager::Instance();
    // The game's own preload.
    run(GameManager::kLoadAdsDelay + 2.0);
  }

  bool matchStarted() { return game->levelController->currentLevel != nullptr; }
  void clickPlay() {
    auto* ui = Battle::UIManager::Instance();
    dynamic_cast<Battle::MenuScreen*>(ui->GetScreen(ScreenName::MENU))->playButton->click();
  }
  static int admobShows() {
    for (auto& plugin : platform::android::SimulatedAdmobPlugin::instances()) {
      if (plugin->type() == platform::android::kAdmobType) {
        return static_cast<int>(plugin->calls("showFull").size());
      }
    }
    return -1;
  }
  static int showsOf(const char* call) {
    int n = 0;
    for (const auto& c : iron_rig::agent().calls()) n += c == call;
    return n;
  }

  GameManager* game = nullptr;
};

TEST_F(MatchFlowIronThreadTest, PlaysInterstitialComesFromIronSourceAndFromAdmobWhenItFails) {
  struct Case {
    const char* name;
    LoadAnswer ironFill;
    int ironShows;
    int admobShows;
  };
  const Case cases[] = {
      {"ironSource fills", LoadAnswer::Ok, 1, 0},
      {"ironSource fails", LoadAnswer::Fail, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restartEngine();
    openGame({.fullLoad = c.ironFill, .paidValueMicros = 1000, .showSeconds = 1.0f});
    EXPECT_EQ(iron_rig::agent().initCalls(), 1);
    EXPECT_GT(showsOf("loadInterstitial()"), 0);
    clickPlay();
    step();
    EXPECT_EQ(showsOf("showInterstitial()"), c.ironShows);
    EXPECT_EQ(admobShows(), c.admobShows);
    run(2.0);
    EXPECT_TRUE(matchStarted());
    // The menu's top banner is ironSource's in both: its impressions, and the interstitial's
    // when it showed, are in the ad revenue (USD).
    EXPECT_EQ(showsOf("displayBanner()"), 1);
    EXPECT_FLOAT_EQ(rodove::sdk::PrefsBase::Instance().getFloat("mem_paid_iron_ltv", 0.0f),
                    c.ironShows > 0 ? 0.002f : 0.001f);
  }
}

}  // namespace
