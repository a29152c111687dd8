#include "sdk/ads/networks/yandex/ads_my_yandex.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/message_bus.hpp"
#include "sdk/ads/ads_process_cb.hpp"
#include "sdk/ads/networks/yandex/ads_my_yandex_bridge.hpp"
#include "tests/sdk/ads/fakes/fake_ads_helper_hooks.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using rodove::sdk::AD_State;
using rodove::sdk::AdsMyYandex;
using rodove::sdk::AdsMyYandexBridge;
using States = std::vector<AD_State>;

class AdsMyYandexTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene().create("AdsProcessCB").add<AdsProcessCB>();
  }
  AdsMyYandex& make() {
    auto& adapter = *static_cast<AdsMyYandex*>(AdsMyYandex::CreateInScene(scene()));
    adapter.advhelper = &hooks;
    step();
    return adapter;
  }
  rodove::sdk::AdCallBack rec() {
    return [this](AD_State s) { seen.push_back(s); };
  }
  std::vector<std::string> idsOf(const rodove::sdk::ListAdsECPM& ladder) {
    std::vector<std::string> ids;
    for (const auto& floor : ladder.list) ids.push_back(floor.adsid);
    return ids;
  }
  ads_fakes::FakeAdsHelperHooks hooks;
  States seen;
};

TEST_F(AdsMyYandexTest, ARewardedLoadFailsAtOnceEachTime) {
  AdsMyYandex& yandex = make();
  yandex.loadGift(rec());
  yandex.loadGift(rec());
  EXPECT_EQ(seen, States(2, AD_State::AD_LOAD_FAIL));
  EXPECT_FALSE(yandex.isGiftLoading);
  EXPECT_FALSE(yandex.__isInit);
}

TEST_F(AdsMyYandexTest, ABannerShowRecordsWhereItWasAskedForAndFails) {
  AdsMyYandex& yandex = make();
  EXPECT_FALSE(yandex.showBanner(1, 320, rec(), 12.5f, false));
  EXPECT_EQ(seen, States{AD_State::AD_LOAD_FAIL});
  EXPECT_TRUE(yandex.bannerInfo.isBNShow);
  EXPECT_EQ(yandex.bannerInfo.posBanner, 1);
  EXPECT_EQ(yandex.bnWidth, 320);
  EXPECT_EQ(yandex._membnDxCenter, 12.5f);
  EXPECT_FALSE(yandex.showBanner(0, 300, nullptr, 0.0f, false));
  EXPECT_EQ(seen, States{AD_State::AD_LOAD_FAIL});
}

TEST_F(AdsMyYandexTest, NothingBuildsItsLaddersThoughTheyCanBeBuilt) {
  AdsMyYandex& yandex = make();
  EXPECT_TRUE(yandex.listFullEcpm.list.empty());
  hooks.currConfig.yandexStepFloorECPMFull = "R-M-1;;R-M-2";
  yandex.fullId = "R-M-default";
  yandex.initFull();
  EXPECT_EQ(idsOf(yandex.listFullEcpm),
            (std::vector<std::string>{"R-M-1", "", "R-M-2", "R-M-default"}));
  yandex.loadFull(rec());
  EXPECT_EQ(seen, States{AD_State::AD_LOAD_FAIL});
}

TEST_F(AdsMyYandexTest, ItsBridgeTakesMessagesButQueuesOnlyForAListener) {
  make();
  AdsMyYandexBridge* bridge = AdsMyYandexBridge::Instance();
  ASSERT_NE(bridge, nullptr);
  EXPECT_EQ(bridge->gameObject().name(), AdsMyYandexBridge::kObjectName);
  EXPECT_EQ(bridge->adsMyYandexIF, nullptr);
  EXPECT_FALSE(bridge->showFull());
  EXPECT_FALSE(bridge->showGift());
  engine::MessageBus::send(AdsMyYandexBridge::kObjectName, "iOSCBGiftReward", "");
  step();
  std::vector<std::string> heard;
  AdsMyYandexBridge::onRewardReward.subscribe([&] { heard.push_back("reward"); });
  AdsMyYandexBridge::onInterstitialLoadFail.subscribe(
      [&](std::string err) { heard.push_back("full fail " + err); });
  engine::MessageBus::send(AdsMyYandexBridge::kObjectName, "iOSCBGiftReward", "");
  engine::MessageBus::send(AdsMyYandexBridge::kObjectName, "iOSCBonFullLoadFail", "no fill");
  engine::MessageBus::send(AdsMyYandexBridge::kObjectName, "iOSCBGiftPaid", "1;USD;20");
  step();
  step();
  // The reward heard by no one before is not kept for the listener that came after.
  EXPECT_EQ(heard, (std::vector<std::string>{"reward", "full fail no fill"}));
}

}  // namespace
