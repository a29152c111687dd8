#include "sdk/ads/networks/mopub/ads_mo_pub.hpp"

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using rodove::sdk::AD_State;
using rodove::sdk::AdsMoPub;
using States = std::vector<AD_State>;

class AdsMoPubTest : public testing_support::EngineTest {
 protected:
  AdsMoPub& make() { return scene().create("AdsMoPub").add<AdsMoPub>(); }
  rodove::sdk::AdCallBack rec() {
    return [this](AD_State s) { seen.push_back(s); };
  }
  States seen;
};

TEST_F(AdsMoPubTest, BeforeItsSdkStartsALoadWaitsFailsAndKeepsNoCallback) {
  AdsMoPub& mopub = make();
  mopub.loadGift(rec());
  mopub.loadFull(rec());
  mopub.loadBanner(nullptr);
  EXPECT_EQ(seen, (States{AD_State::AD_LOAD_FAIL, AD_State::AD_LOAD_FAIL}));
  EXPECT_TRUE(mopub.isWaitLoadGift);
  EXPECT_TRUE(mopub.isWaitLoadFull);
  EXPECT_TRUE(mopub.isWaitLoadBanner);
  EXPECT_FALSE(mopub.cbGiftLoad);
  EXPECT_FALSE(mopub.cbFullLoad);
}

TEST_F(AdsMoPubTest, ItsSdkStartingRunsTheWaitingLoadsAgainWithoutACallback) {
  AdsMoPub& mopub = make();
  mopub.loadGift(nullptr);
  mopub.loadBanner(nullptr);
  mopub.OnSdkInitializedEvent("unit");
  EXPECT_TRUE(mopub.isInitSdk);
  EXPECT_FALSE(mopub.isWaitLoadGift);
  EXPECT_FALSE(mopub.isWaitLoadBanner);
  EXPECT_FALSE(mopub.isWaitLoadFull);
  // Started, a load keeps its callback first, then fails it as every shell does.
  mopub.isGiftLoading = true;
  mopub.loadGift(rec());
  EXPECT_TRUE(mopub.cbGiftLoad);
  mopub.isGiftLoading = false;
  mopub.loadGift(rec());
  EXPECT_EQ(seen, States{AD_State::AD_LOAD_FAIL});
  EXPECT_FALSE(mopub.isWaitLoadGift);
}

}  // namespace
