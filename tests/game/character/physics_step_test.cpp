/*
 * Checks that steering a fighter in fixedUpdate keeps the gravity gained between physics steps,
 * that a fighter out of play is left alone, and that a latched press is spent by its first use.
 * The walking fighter asks BeginPhysicsStep for its movement at each step and sets just the
 * horizontal speed, so the vertical part must be fresh from the body.
 */
#include "game/character/physics_step.hpp"

#include <gtest/gtest.h>

#include "engine/physics/body.hpp"
#include "game/character/core.hpp"
#include "game/character/movement.hpp"
#include "tests/game/character/test_fighter.hpp"
#include "tests/support/engine_test.hpp"
#include "tests/support/fighter_rig.hpp"

namespace {

// Walks right at 1 every physics step, as a bot's state would steer it.
class WalkingFighter : public battle_test::TestFighter {
 public:
  int steps = 0;

 protected:
  void fixedUpdate() override {
    Battle::Movement* movement = Battle::BeginPhysicsStep(*this);
    // Null means no steering this step, so neither the counter nor the velocity may change.
    if (!movement) return;
    ++steps;
    movement->SetVelocityX(1.0f);
  }
};

class PhysicsStepTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // High enough that the fall in these tests meets no ground.
    fighter =
        &testing_support::buildFighterRig<WalkingFighter>(scene(), {.position = {0.0f, 50.0f}});
    fighter->core->Initialize(*fighter);
    fighter->Active();
  }
  engine::Body& body() const { return *fighter->gameObject().get<engine::Body>(); }
  WalkingFighter* fighter = nullptr;
};

TEST_F(PhysicsStepTest, TwoStepsInOneFrameKeepTheFallOfBoth) {
  constexpr double kLongFrame = 0.04;  // two physics steps
  constexpr float kGravity = 9.81f;
  // Ten frames of 0.04 s make 0.4 s, or 20 steps of 0.02 s. Full gravity gives -9.81 * 0.4 =
  // -3.92; losing every second step would leave about half of that.
  stepFrames(10, kLongFrame);
  EXPECT_EQ(fighter->steps, 20);
  // Keeping the vertical speed read in the frame would undo every second step's gravity.
  EXPECT_NEAR(body().velocity().y, -kGravity * 0.4f, 0.05f);
  EXPECT_FLOAT_EQ(body().velocity().x, 1.0f);
}

TEST_F(PhysicsStepTest, AFighterOutOfPlayIsNotSteered) {
  fighter->isActive = false;
  EXPECT_EQ(Battle::BeginPhysicsStep(*fighter), nullptr);
  stepFrames(3);
  EXPECT_EQ(fighter->steps, 0);
}

TEST(UsePressTest, APressStartsOneMove) {
  bool latched = true;
  EXPECT_TRUE(Battle::UsePress(latched));
  EXPECT_FALSE(latched);
  EXPECT_FALSE(Battle::UsePress(latched));
}

}  // namespace
