#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/firebase/remote_config_file.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/ads/ads_process_cb.hpp"
#include "sdk/ads/networks/ads_facade_builder.hpp"
#include "sdk/core/sdk_manager.hpp"
#include "tests/sdk/ads/networks/mytarget/my_target_rig.hpp"
#include "tests/sdk/core/config/remote_config_fixture.hpp"

namespace {

using rodove::sdk::AD_State;
using rodove::sdk::AdsHelper;
using States = std::vector<AD_State>;

// A remote configuration whose Russian member puts myTarget first in the interstitial and
// rewarded rotations, with its own floors; elsewhere ironSource goes first.
constexpr const char* kRemoteConfig = R"({
  "ads_region_android": {
    "default": {"step_show_full": "cir:3#re:0", "step_show_gift": "cir:3#re:0"},
    "ru,by,kz": {"step_show_full": "cir:8,3#re:0", "step_show_gift": "cir:8,3#re:0",
                 "fullDeltatime": 0, "fullLevelStart": 0, "fullSessionStart": 0,
                 "fullTimeStart": 0}
  },
  "mytarget_floor_cpm_android": {
    "default": {"cf_full": "mt-full-any", "cf_gift": "mt-gift-any"},
    "ru": {"cf_full": ";mt-full-ru", "cf_gift": "mt-gift-ru"}
  }
})";

class MyTargetRotationTest : public testing_support::RemoteConfigTest {
 protected:
  void SetUp() override {
    RemoteConfigTest::SetUp();
    dropFakeFacade();
    AdsProcessCB::CreateInScene(scene());
    phoneIn("RU");
    auto& startUp = scene().create("SDKManager").add<rodove::sdk::SDKManager>();
    startUp.counSessionGame = 1;
    startUp.flagNewDay = false;
  }

  // The remote values of `text`, read from a file as the game reads --remote-config.
  Values fromFile(const std::string& text) {
    const auto path = dataPath() / "remote.json";
    std::ofstream(path) << text;
    auto file = platform::firebase::RemoteConfigFile::load(path);
    EXPECT_EQ(file.error, "");
    return file.values;
  }

  // The ids the plugin was asked to load by `method`, in order.
  static std::vector<std::string> sent(const std::string& method) {
    std::vector<std::string> ids;
    for (const auto& call : mytarget_rig::plugin()->calls(method)) ids.push_back(call.args[0]);
    return ids;
  }
};

TEST_F(MyTargetRotationTest, ARussianRotationServesMyTargetAdsThroughItsPlugin) {
  mytarget_rig::script({.latencyMs = 100, .showSeconds = 2.0f});
  AdsHelper& facade =
      rodove::sdk::buildAdsFacade(scene(), {rodove::sdk::AdsMyTarget::create(scene())});
  step();
  ASSERT_TRUE(parse(fromFile(kRemoteConfig)));
  facade.loadFull4ThisTurn(false, 1, false, nullptr);
  facade.loadGift4ThisTurn(1, nullptr);
  run(0.5);
  // The Russian floors, the one without an id passed over.
  EXPECT_EQ(sent("loadFull"), std::vector<std::string>{"\"mt-full-ru\""});
  EXPECT_EQ(sent("loadGift"), std::vector<std::string>{"\"mt-gift-ru\""});

  States full;
  ASSERT_TRUE(facade.showFull(
      false, 1, false, false, "play_game", false, true, [&](AD_State s) { full.push_back(s); },
      true));
  run(0.5);
  EXPECT_EQ(full, States{AD_State::AD_SHOW});
  run(2.0);
  EXPECT_EQ(full, (States{AD_State::AD_SHOW, AD_State::AD_CLOSE}));

  States gift;
  ASSERT_EQ(facade.showGift(1, "shop", [&](AD_State s) { gift.push_back(s); }), 0);
  run(2.5);
  EXPECT_EQ(gift, (States{AD_State::AD_SHOW, AD_State::AD_REWARD_OK, AD_State::AD_CLOSE}));
  EXPECT_EQ(mytarget_rig::plugin()->calls("showFull").size(), 1u);
  EXPECT_EQ(mytarget_rig::plugin()->calls("showGift").size(), 1u);
}

}  // namespace
