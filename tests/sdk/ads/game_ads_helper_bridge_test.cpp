#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/message_bus.hpp"
#include "engine/core/time.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/ads/game_ads_helper_bridge.hpp"
#include "sdk/core/prefs/prefs_base.hpp"
#include "tests/sdk/ads/fakes/ads_helper_rig.hpp"

namespace {

using ads_fakes::FakeAdsAdapter;
using ads_fakes::ShowAnswer;
using rodove::sdk::AD_State;
using rodove::sdk::AdsHelper;
using States = std::vector<AD_State>;

// The background watchdog: a show that went with the application to the background and
// reported no end 2 s (of the helper's real clock) after the return gets AD_SHOW_MISS_CB.
// While the application is away the frames stop; only the real clock moves.
class GameAdsHelperBridgeTest : public ads_fakes::AdsHelperRig {
 protected:
  void SetUp() override {
    AdsHelperRig::SetUp();
    makeStartUp(1);
    rodove::sdk::PrefsBase::Instance().setInt("cf_fullDeltatime", 0);
    GameAdsHelperBridge::CreateInScene(scene());
    network = &makeAdapter(AdsHelper::kAdmob,
                           {.fullShow = ShowAnswer::StaysOpen, .giftShow = ShowAnswer::StaysOpen});
    facade = &makeFacade();
    network->setFullLoaded(true);
    network->setGiftLoaded(true);
    // Some ads stop the game's clock; the watchdog must not need it.
    engine::Time::setTimeScale(0.0f);
  }

  bool showFull() {
    return facade->showFull(false, 1, false, false, "play_game", false, true, record(), true);
  }
  int showGift() { return facade->showGift(1, "mistery_card", record()); }
  rodove::sdk::AdCallBack record() {
    return [this](AD_State s) { seen.push_back(s); };
  }
  // A native message, delivered at the next frame.
  void native(const char* method) {
    engine::MessageBus::send(GameAdsHelperBridge::kObjectName, method, "");
    step();
  }
  // The ad stays on screen `awayMs` with the game in the background, then the game returns.
  void awayAndBack(std::int64_t awayMs) {
    native("gameIsResignActive");
    clock().advance(awayMs);
    native("gameIsBecomeActive");
  }

  FakeAdsAdapter* network = nullptr;
  AdsHelper* facade = nullptr;
  States seen;
};

TEST_F(GameAdsHelperBridgeTest, AShowBackFromTheBackgroundWithoutAnEndIsReportedOnce) {
  ASSERT_TRUE(showFull());
  step();
  EXPECT_EQ(facade->statuschekAdsFullErr, AdsHelper::kWatchShowing);
  awayAndBack(60'000);
  EXPECT_EQ(seen, States{AD_State::AD_SHOW});
  clock().advance(1'900);
  step();
  EXPECT_EQ(seen, States{AD_State::AD_SHOW});
  clock().advance(100);
  step();
  EXPECT_EQ(seen, (States{AD_State::AD_SHOW, AD_State::AD_SHOW_MISS_CB}));
  EXPECT_EQ(facade->statuschekAdsFullErr, AdsHelper::kWatchIdle);
  // Another trip away reports nothing more; the late close still passes.
  awayAndBack(1'000);
  clock().advance(3'000);
  step();
  network->endFull(AD_State::AD_CLOSE);
  step();
  EXPECT_EQ(seen, (States{AD_State::AD_SHOW, AD_State::AD_SHOW_MISS_CB, AD_State::AD_CLOSE}));
}

TEST_F(GameAdsHelperBridgeTest, AnEndWithinTheCheckLeavesNoMissAndARewardedShowIsWatchedToo) {
  ASSERT_TRUE(showFull());
  step();
  awayAndBack(10'000);
  network->endFull(AD_State::AD_CLOSE);
  step();
  EXPECT_EQ(facade->statuschekAdsFullErr, AdsHelper::kWatchIdle);
  clock().advance(5'000);
  step();
  EXPECT_EQ(seen, (States{AD_State::AD_SHOW, AD_State::AD_CLOSE}));

  seen.clear();
  clock().advance(60'000);
  ASSERT_EQ(showGift(), 0);
  step();
  EXPECT_EQ(facade->statuschekAdsGiftErr, AdsHelper::kWatchShowing);
  awayAndBack(30'000);
  clock().advance(2'000);
  step();
  EXPECT_EQ(seen, (States{AD_State::AD_SHOW, AD_State::AD_SHOW_MISS_CB}));
}

TEST_F(GameAdsHelperBridgeTest, NothingIsArmedWithoutAShowAndAShowThatNeverLeftIsCheckedApart) {
  awayAndBack(10'000);
  clock().advance(5'000);
  step();
  EXPECT_EQ(facade->statuschekAdsFullErr, AdsHelper::kWatchIdle);
  EXPECT_EQ(facade->statuschekAdsGiftErr, AdsHelper::kWatchIdle);

  network->script.fullShow = ShowAnswer::Refused;
  EXPECT_FALSE(showFull());
  EXPECT_EQ(facade->statuschekAdsFullErr, AdsHelper::kWatchIdle);

  network->script.fullShow = ShowAnswer::StaysOpen;
  network->setFullLoaded(true);
  ASSERT_TRUE(showFull());
  step();
  // The close check leaves a show that stayed in the foreground to the other check.
  facade->waitStatusAdsCloseErr();
  EXPECT_EQ(seen, States{AD_State::AD_SHOW});
  facade->waitStatusAdsShowErr();
  facade->waitStatusAdsShowErr();
  EXPECT_EQ(seen, (States{AD_State::AD_SHOW, AD_State::AD_SHOW_MISS_CB}));
}

TEST_F(GameAdsHelperBridgeTest,
       EachShowThatWentToTheBackgroundIsCheckedOnce2SecondsAfterTheReturn) {
  struct Case {
    int full;
    int gift;
    std::size_t checks;
  };
  const Case cases[] = {
      {AdsHelper::kWatchShowing, AdsHelper::kWatchShowing, 2},
      {AdsHelper::kWatchShowing, AdsHelper::kWatchIdle, 1},
      {AdsHelper::kWatchIdle, AdsHelper::kWatchShowing, 1},
      {AdsHelper::kWatchIdle, AdsHelper::kWatchIdle, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.full << ", " << c.gift << ")");
    facade->statuschekAdsFullErr = c.full;
    facade->statuschekAdsGiftErr = c.gift;
    native("gameIsResignActive");
    EXPECT_EQ(facade->statuschekAdsFullErr,
              c.full ? AdsHelper::kWatchInBackground : AdsHelper::kWatchIdle);
    EXPECT_EQ(facade->statuschekAdsGiftErr,
              c.gift ? AdsHelper::kWatchInBackground : AdsHelper::kWatchIdle);
    engine::Log::clear();
    native("gameIsBecomeActive");
    clock().advance(1'900);
    step();
    EXPECT_EQ(engine::Log::count("GameAdsHelperBridge waitCheckAdsCloseErr"), 0u);
    clock().advance(100);
    step();
    EXPECT_EQ(engine::Log::count("GameAdsHelperBridge waitCheckAdsCloseErr"), c.checks);
  }
}

}  // namespace
