#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/net/reachability.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/core/prefs/prefs_base.hpp"
#include "tests/sdk/ads/fakes/ads_helper_rig.hpp"

namespace {

using rodove::sdk::AdsHelper;

// A show that finds nothing loaded tells "not connected" apart only when the device is
// offline, as the engine's reachability (a simulated device's "online" setting) says.
class AdsHelperShowTest : public ads_fakes::AdsHelperRig {
 protected:
  void SetUp() override {
    AdsHelperRig::SetUp();
    makeStartUp(1);
    rodove::sdk::PrefsBase::Instance().setInt("cf_fullDeltatime", 0);
    // Neither format ever loads, so each show ends with nothing to offer.
    makeAdapter(AdsHelper::kAdmob, {.fullLoad = ads_fakes::LoadAnswer::Never,
                                    .giftLoad = ads_fakes::LoadAnswer::Never});
    facade = &makeFacade();
  }
  void TearDown() override {
    // The override is shared by the whole process. Left set, it would decide the connection for
    // later tests.
    engine::Reachability::setOverride(std::nullopt);
    AdsHelperRig::TearDown();
  }
  AdsHelper* facade = nullptr;
};

TEST_F(AdsHelperShowTest, AShowWithNothingLoadedLogsNotConnectedOnlyWhenOffline) {
  for (bool online : {true, false}) {
    SCOPED_TRACE(online);
    // Without this, lines from one pass could answer for the other.
    engine::Log::clear();
    engine::Reachability::setOverride(online);
    EXPECT_FALSE(facade->showFull(false, 1, false, false, "play_game", false, true, {}, true));
    EXPECT_EQ(facade->showGift(1, "mistery_card", {}), -2);
    EXPECT_EQ(engine::Log::contains("analytics: show_ads_full_fail_not_con"), !online);
    EXPECT_EQ(engine::Log::contains("analytics: show_ads_reward_fail_not_con"), !online);
  }
}

}  // namespace
