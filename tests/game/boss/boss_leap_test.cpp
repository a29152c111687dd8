#include "game/boss/boss_leap.hpp"

#include <gtest/gtest.h>

#include "engine/anim/easing.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using Battle::BossLeap;
using engine::Ease;

class BossLeapTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    object = &scene().create("Leaper");
    object->setLocalPosition({1.0f, 2.0f, 0.0f});
    leap = &object->add<BossLeap>();
  }

  glm::vec3 at() const { return object->position(); }

  // Frames of 1/16 s, exact in binary: the times below fall on whole frames.
  static constexpr double kStep = 0.0625;

  engine::GameObject* object = nullptr;
  BossLeap* leap = nullptr;
};

TEST_F(BossLeapTest, ArrivesAlongItsEaseAndLandsOnce) {
  int landings = 0;
  leap->Start({.to = {4.0f, 7.0f, 0.0f}, .seconds = 1.0f, .ease = Ease::OutQuart},
              [&] { ++landings; });
  run(0.5, kStep);
  const float k = engine::applyEase(Ease::OutQuart, 0.5f);
  EXPECT_NEAR(at().x, 1.0f + 3.0f * k, 1e-4f);
  EXPECT_NEAR(at().y, 2.0f + 5.0f * k, 1e-4f);
  EXPECT_TRUE(leap->Moving());
  EXPECT_EQ(landings, 0);
  run(0.5, kStep);
  EXPECT_FLOAT_EQ(at().x, 4.0f);
  EXPECT_FLOAT_EQ(at().y, 7.0f);
  EXPECT_FALSE(leap->Moving());
  EXPECT_EQ(landings, 1);
  run(1.0, kStep);
  EXPECT_EQ(landings, 1);
}

TEST_F(BossLeapTest, SetsOffAfterItsDelayFromWhereTheObjectThenStands) {
  leap->Start({.to = {5.0f, 2.0f, 0.0f}, .seconds = 1.0f, .ease = Ease::Linear, .delay = 0.5f});
  run(0.25, kStep);
  EXPECT_FLOAT_EQ(at().x, 1.0f);
  // Moved during the wait: the move starts from here.
  object->setLocalPosition({3.0f, 2.0f, 0.0f});
  run(0.25 + 0.5, kStep);
  EXPECT_NEAR(at().x, 4.0f, 1e-4f);
}

TEST_F(BossLeapTest, PauseFreezesTheMoveAndPlayGoesOnFromThere) {
  int landings = 0;
  leap->Start({.to = {3.0f, 2.0f, 0.0f}, .seconds = 1.0f, .ease = Ease::Linear},
              [&] { ++landings; });
  run(0.5, kStep);
  leap->Pause();
  run(2.0, kStep);
  EXPECT_NEAR(at().x, 2.0f, 1e-4f);
  EXPECT_TRUE(leap->Moving());
  EXPECT_EQ(landings, 0);
  leap->Play();
  run(0.25, kStep);
  EXPECT_NEAR(at().x, 2.5f, 1e-4f);
  run(0.25, kStep);
  EXPECT_EQ(landings, 1);
}

TEST_F(BossLeapTest, AMoveOfOneAxisLeavesTheOthersToWhateverMovesThem) {
  using Axes = BossLeap::Axes;
  struct Case {
    Axes axes;
    glm::vec3 end;
  } cases[] = {{Axes::OnlyX, {3.0f, -4.0f, 0.5f}},
               {Axes::OnlyY, {9.0f, 5.0f, 0.5f}},
               {Axes::All, {3.0f, 5.0f, 1.0f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "axes " << static_cast<int>(c.axes));
    object->setLocalPosition({1.0f, 2.0f, 0.0f});
    leap->Start({.to = {3.0f, 5.0f, 1.0f}, .seconds = 1.0f, .ease = Ease::Linear, .axes = c.axes});
    run(0.5, kStep);
    // Something else moves the object meanwhile.
    object->setLocalPosition({9.0f, -4.0f, 0.5f});
    run(0.5, kStep);
    EXPECT_FLOAT_EQ(at().x, c.end.x);
    EXPECT_FLOAT_EQ(at().y, c.end.y);
    EXPECT_FLOAT_EQ(at().z, c.end.z);
  }
}

TEST_F(BossLeapTest, AReplacedOrStoppedMoveNeverLands) {
  int first = 0;
  int second = 0;
  leap->Start({.to = {3.0f, 2.0f, 0.0f}, .seconds = 1.0f}, [&] { ++first; });
  run(0.5, kStep);
  leap->Start({.to = {0.0f, 2.0f, 0.0f}, .seconds = 0.5f}, [&] { ++second; });
  run(1.0, kStep);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_FLOAT_EQ(at().x, 0.0f);

  leap->Start({.to = {6.0f, 2.0f, 0.0f}, .seconds = 1.0f}, [&] { ++first; });
  run(0.5, kStep);
  leap->Stop();
  const float stoppedAt = at().x;
  run(1.0, kStep);
  EXPECT_EQ(first, 0);
  EXPECT_FLOAT_EQ(at().x, stoppedAt);
  EXPECT_FALSE(leap->Moving());
}

TEST_F(BossLeapTest, ALandingMayStartTheNextMove) {
  int falls = 0;
  leap->Start({.to = {2.0f, 6.0f, 0.0f}, .seconds = 0.5f}, [&] {
    leap->Start({.to = {4.0f, 2.0f, 0.0f}, .seconds = 0.25f}, [&] { ++falls; });
  });
  run(0.5, kStep);
  EXPECT_FLOAT_EQ(at().y, 6.0f);
  EXPECT_TRUE(leap->Moving());
  run(0.25, kStep);
  EXPECT_EQ(falls, 1);
  EXPECT_FLOAT_EQ(at().x, 4.0f);
  EXPECT_FLOAT_EQ(at().y, 2.0f);
}

}  // namespace
