/*
 * Sends a burst of coins from an image to a counter and checks sounds, positions, callbacks and
 * the image's flash at chosen moments. A burst waits about half a second, pops its coins near the
 * image, pauses, then flies them to the counter, where each arrival plays a sound and calls back
 * once. The fixture fixes the durations, so each run() lands just before or after one of these
 * stages.
 */
#include "game/common/coin_fx.hpp"

#include <gtest/gtest.h>

#include "engine/audio/audio_service.hpp"
#include "engine/audio/null/silent_audio_backend.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_rect.hpp"
#include "game/common/audio_manager.hpp"
#include "tests/support/engine_test.hpp"

namespace {

class CoinFxTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Battle::AudioManager::CreateInScene(scene());
    counter = &scene().create("Counter").transform();
    counter->localPosition = {300.0f, 400.0f, 0.0f};
    engine::GameObject& o = scene().create("CoinFx");
    o.add<engine::UiRect>();
    image = &o.add<engine::UiImage>();
    fx = &o.add<Battle::CoinFx>();
    fx->range = 50.0f;
    fx->moveTime = 0.4f;
    fx->delayTime = 0.1f;
    fx->endPos = counter;
    for (int i = 0; i < 5; ++i) {
      // The coins are inactive children of the effect's object; their number sets how many
      // callbacks a burst makes.
      engine::GameObject& coin = scene().create("Coin", &o.transform(), false);
      coin.add<engine::UiRect>();
      coins.push_back(&coin);
    }
  }

  // Counts starts of one clip since the test began, as nothing clears the list in between.
  int heard(const char* clip) {
    int n = 0;
    for (const auto& s : engine::AudioService::current().silent()->started()) {
      if (s.clip == clip) ++n;
    }
    return n;
  }

  engine::Transform* counter = nullptr;
  engine::UiImage* image = nullptr;
  Battle::CoinFx* fx = nullptr;
  std::vector<engine::GameObject*> coins;
};

TEST_F(CoinFxTest, FiveCoinsPopFlyToTheCounterAndCallBackFiveTimes) {
  int arrived = 0;
  fx->PlayFx([&arrived] { ++arrived; });
  // 0.45 s is just before the pop and 0.55 s just after it.
  run(0.45);
  EXPECT_EQ(heard("eff_coin_ui"), 0);
  EXPECT_FALSE(coins[0]->activeSelf());
  run(0.1);
  EXPECT_EQ(heard("eff_coin_ui"), 1);
  for (engine::GameObject* coin : coins) {
    EXPECT_TRUE(coin->activeSelf());
    // Local to the effect's object, so the range of 50 is measured from the image.
    const glm::vec3 p = coin->transform().localPosition;
    EXPECT_LE(std::abs(p.x), 50.0f);
    EXPECT_LE(std::abs(p.y), 50.0f);
    EXPECT_FLOAT_EQ(p.z, 0.0f);
  }
  // Pop (up to 0.3 s late, 0.4 s), pause 0.1 s, flight 0.4 s.
  run(1.3);
  // The slowest coin needs 0.5 + 0.3 + 0.4 + 0.1 + 0.4 = 1.7 s, and 1.85 s have passed.
  EXPECT_EQ(arrived, 5);
  EXPECT_EQ(heard("eff_collect_coin"), 5);
  for (engine::GameObject* coin : coins) {
    EXPECT_FALSE(coin->activeSelf());
    // World position this time, since the counter is not under the same parent as the coins.
    EXPECT_NEAR(coin->transform().position().x, 300.0f, 1e-3f);
    EXPECT_NEAR(coin->transform().position().y, 400.0f, 1e-3f);
    EXPECT_NEAR(coin->transform().localScale.x, 1.0f, 1e-3f);
  }
  EXPECT_NEAR(image->color().a, 0.0f, 1e-3f);
}

TEST_F(CoinFxTest, TheImageFlashesToSevenTenthsThenFades) {
  fx->PlayFx(nullptr);
  // The wait of 0.5 s, the rise of 0.2 s, and a small margin.
  run(0.5 + 0.2 + 0.02);
  EXPECT_NEAR(image->color().a, 0.7f, 1e-3f);
  run(0.15);  // the fade out waits half the move time
  // At 0.87 s the fade has not begun: it starts at 0.5 + 0.2 + 0.2 = 0.9 s.
  EXPECT_NEAR(image->color().a, 0.7f, 1e-3f);
  run(0.3);
  EXPECT_NEAR(image->color().a, 0.0f, 1e-3f);
}

TEST_F(CoinFxTest, ASecondBurstStartsTheCoinsOverAndOnlyItsFlightsCallBack) {
  int arrived = 0;
  fx->PlayFx([&arrived] { ++arrived; });
  run(0.7);  // the first burst's coins are popping
  // Adds 100 where the first burst adds 1, so the total tells them apart: 500 means five arrivals
  // from this burst and none from the first.
  fx->PlayFx([&arrived] { arrived += 100; });
  run(0.55);
  run(1.3);
  EXPECT_EQ(arrived, 500);
}

}  // namespace
