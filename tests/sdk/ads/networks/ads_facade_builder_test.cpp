#include "sdk/ads/networks/ads_facade_builder.hpp"

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "sdk/ads/ads_process_cb.hpp"
#include "tests/sdk/ads/fakes/fake_ads_adapter.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using ads_fakes::FakeAdsAdapter;
using rodove::sdk::AdsBase;
using rodove::sdk::AdsHelper;

class AdsFacadeBuilderTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene().create("AdsProcessCB").add<AdsProcessCB>();
  }
  FakeAdsAdapter& network(int type) { return scene().create("adapter").add<FakeAdsAdapter>(type); }
};

TEST_F(AdsFacadeBuilderTest, TheFacadeWakesWithEveryNetworkInItsField) {
  FakeAdsAdapter& admob = network(AdsHelper::kAdmob);
  FakeAdsAdapter& iron = network(AdsHelper::kIron);
  FakeAdsAdapter& stranger = network(5);
  bool sawNetworksInSetup = false;
  AdsHelper& facade =
      rodove::sdk::buildAdsFacade(scene(), {&iron, &stranger, &admob}, [&](AdsHelper& ads) {
        sawNetworksInSetup = ads.adsAdmobMy == &admob && ads.adsIron == &iron;
        EXPECT_EQ(AdsHelper::Instance(), nullptr);  // not awake yet
      });
  EXPECT_TRUE(sawNetworksInSetup);
  EXPECT_EQ(AdsHelper::Instance(), &facade);
  // Registered at its creation, in the list's order.
  std::vector<std::pair<int, AdsBase*>> expected{{AdsHelper::kAdmob, &admob},
                                                 {AdsHelper::kIron, &iron}};
  EXPECT_EQ(facade.listAds, expected);
  EXPECT_EQ(admob.advhelper, &facade);
  EXPECT_EQ(iron.advhelper, &facade);
  EXPECT_EQ(stranger.advhelper, nullptr);
  EXPECT_TRUE(engine::Log::contains("mysdk: ads helper knows no network of type 5"));
  step();
  EXPECT_EQ(admob.initCalls, 1);
  EXPECT_EQ(iron.initCalls, 1);
  EXPECT_EQ(stranger.initCalls, 0);
}

}  // namespace
