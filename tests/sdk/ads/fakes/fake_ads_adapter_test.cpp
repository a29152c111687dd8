#include "tests/sdk/ads/fakes/fake_ads_adapter.hpp"

#include <vector>

#include <gtest/gtest.h>

#include "sdk/ads/ads_process_cb.hpp"
#include "tests/sdk/ads/networks/ad_network_contract.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using ads_fakes::FakeAdsAdapter;
using ads_fakes::FakeAdsScript;
using ads_fakes::ShowAnswer;
using rodove::sdk::AD_State;
using States = std::vector<AD_State>;

// The tests' adapter keeps the contract of every adapter.
struct FakeAdapterRig {
  static rodove::sdk::AdsBase& make(engine::Scene& scene, int type, const FakeAdsScript& script) {
    return scene.create("fake").add<FakeAdsAdapter>(type, script);
  }
};

}  // namespace

namespace ads_contract {
INSTANTIATE_TYPED_TEST_SUITE_P(Fake, AdNetworkContractTest, FakeAdapterRig);
}  // namespace ads_contract

namespace {

// What only the tests' adapter offers: answers inside the request, shows left open, ads
// loaded by hand, the paid values.
class FakeAdsAdapterTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene().create("AdsProcessCB").add<AdsProcessCB>();
  }
  FakeAdsAdapter& make(FakeAdsScript script) {
    return scene().create("fake").add<FakeAdsAdapter>(0, script);
  }
  States seen;
  // The callback holds a pointer to the fixture, so it must not be called once the test has ended.
  rodove::sdk::AdCallBack rec() {
    return [this](AD_State s) { seen.push_back(s); };
  }
};

TEST_F(FakeAdsAdapterTest, ShowsAnswerAsScripted) {
  FakeAdsAdapter& fake = make({.giftShow = ShowAnswer::Closes, .synchronous = true});
  EXPECT_FALSE(fake.showGift(rec()));  // nothing loaded
  fake.loadGift(nullptr);
  EXPECT_TRUE(fake.showGift(rec()));
  EXPECT_EQ(seen, (States{AD_State::AD_SHOW, AD_State::AD_REWARD_OK, AD_State::AD_CLOSE}));
  EXPECT_EQ(fake.getGiftLoaded(), 0);

  seen.clear();
  // The script is read at the time of the show, so changing it steers an adapter that already
  // exists. A refused show returns false and leaves the ad loaded for the next attempt.
  fake.script.fullShow = ShowAnswer::Refused;
  fake.setFullLoaded(true);
  EXPECT_FALSE(fake.showFull(rec()));
  EXPECT_EQ(fake.getFullLoaded(), 1);
  fake.script.fullShow = ShowAnswer::Fails;
  // True means only that the show was accepted; the failure arrives through the callback. The list
  // was not cleared after the refusal, so its single entry also proves that the refused show
  // reported nothing.
  EXPECT_TRUE(fake.showFull(rec()));
  EXPECT_EQ(seen, States{AD_State::AD_SHOW_FAIL});

  seen.clear();
  fake.script.fullShow = ShowAnswer::StaysOpen;
  fake.setFullLoaded(true);
  EXPECT_TRUE(fake.showFull(rec()));
  EXPECT_EQ(seen, States{AD_State::AD_SHOW});
  // Ending a full ad without naming a state adds AD_CLOSE alone, with no reward before it.
  fake.endFull();
  EXPECT_EQ(seen, (States{AD_State::AD_SHOW, AD_State::AD_CLOSE}));
}

TEST_F(FakeAdsAdapterTest, AShowReportsTheNetworksPaidValue) {
  for (std::int64_t value : {0, 1500}) {
    SCOPED_TRACE(value);
    FakeAdsAdapter& fake = make({.paidValueMicros = value});
    fake.setFullLoaded(true);
    ASSERT_TRUE(fake.showFull(nullptr));
    step();
    EXPECT_EQ(fake.paidValues,
              value > 0 ? std::vector<std::int64_t>{value} : std::vector<std::int64_t>{});
  }
}

}  // namespace
