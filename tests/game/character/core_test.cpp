/*
 * Drives a real fighter through a simulated scene and checks what its core does with the physics
 * body: wiring on initialisation, velocity reads and writes, pausing, leaving and re-entering
 * play, sensing ground and walls, and the cost of a death. The fixture starts the fighter three
 * units above a wide floor, so a test can use the fall itself or run time until the landing.
 * Assertions read the state left by the calls before them, so the order inside each test matters.
 */
#include "game/character/core.hpp"

#include <gtest/gtest.h>

#include "engine/physics/body.hpp"
#include "tests/game/character/test_fighter.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using battle_test::TestFighter;

class CoreTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    battle_test::groundBox(scene(), {0.0f, -0.5f}, {40.0f, 1.0f});
    fighter = &battle_test::makeFighter(scene(), battle_test::atPosition(0.0f, 3.0f));
  }
  engine::Body& body() const { return *fighter->gameObject().get<engine::Body>(); }
  TestFighter* fighter = nullptr;
};

TEST_F(CoreTest, InitialisingFindsThePartsAndFacesRight) {
  Battle::Core& core = *fighter->core;
  EXPECT_FALSE(core.isFirstInit);
  ASSERT_NE(core.movement, nullptr);
  ASSERT_NE(core.collisionSenses, nullptr);
  ASSERT_NE(core.combat, nullptr);
  EXPECT_EQ(core.movement->core, &core);
  EXPECT_EQ(core.movement->rb, &body());
  // Turn away first, so that the second Initialize has a facing to reset; without the turn the
  // check would pass even if nothing were reset.
  core.movement->Flip();
  core.Initialize(*fighter);
  EXPECT_EQ(core.movement->facingDirection, 1);
}

TEST_F(CoreTest, TheTickReadsTheBodysVelocityUnlessPaused) {
  // At a gravity of 9.81, 0.2 s of falling gives about -1.96, so the bound of -1 leaves room for
  // the first frames.
  run(0.2);  // falling
  EXPECT_LT(fighter->movement().currentVelecity.y, -1.0f);
  EXPECT_NEAR(fighter->movement().currentVelecity.y, body().velocity().y, 1e-5f);

  fighter->Pause();
  EXPECT_TRUE(fighter->core->pause);
  EXPECT_EQ(body().type(), engine::BodyType::Static);
  // Position and velocity are copied before time runs on. A static body must not move at all,
  // hence the exact comparisons below.
  const glm::vec3 frozenAt = fighter->gameObject().position();
  const glm::vec2 lastRead = fighter->movement().currentVelecity;
  run(0.3);
  EXPECT_EQ(fighter->gameObject().position(), frozenAt);
  EXPECT_EQ(fighter->movement().currentVelecity, lastRead);

  fighter->Resume();
  EXPECT_EQ(body().type(), engine::BodyType::Dynamic);
  run(0.1);
  EXPECT_LT(fighter->gameObject().position().y, frozenAt.y);
}

TEST_F(CoreTest, SettersKeepTheOtherAxisFromTheLastValueSeenOrWritten) {
  Battle::Movement& m = fighter->movement();
  m.SetVelocity({1.0f, 2.0f});
  // A single-axis setter fills the other axis from currentVelecity: (1, 2) becomes (5, 2), then
  // (5, -3). No frame runs in between, so the value has to come from the last write.
  m.SetVelocityX(5.0f);
  EXPECT_EQ(m.currentVelecity, glm::vec2(5.0f, 2.0f));
  m.SetVelocityY(-3.0f);
  EXPECT_EQ(m.currentVelecity, glm::vec2(5.0f, -3.0f));
  // Direction times speed: (0.6, 0.8) * 10 = (6, 8).
  m.SetVelocity({0.6f, 0.8f}, 10.0f);
  EXPECT_EQ(m.currentVelecity, glm::vec2(6.0f, 8.0f));
  EXPECT_EQ(body().velocity(), glm::vec2(6.0f, 8.0f));
  m.SetVelocityZero();
  EXPECT_EQ(body().velocity(), glm::vec2(0.0f));
}

TEST_F(CoreTest, BackInPlayNoStunIsLeft) {
  Battle::DamageInfo heavy;
  // Far longer than the single step below, so a cleared stun can't be one that simply ran out.
  heavy.stunTime = 5.0f;
  fighter->core->combat->TakeDamage(heavy);
  ASSERT_TRUE(fighter->isStunning);
  fighter->core->Deactive();
  fighter->core->Active();
  EXPECT_FALSE(fighter->isStunning);
  EXPECT_FLOAT_EQ(fighter->core->combat->stunTimer, 0.0f);
  // A tick after the return must not raise the flag again from a leftover timer.
  step();
  EXPECT_FALSE(fighter->isStunning);
}

TEST_F(CoreTest, DeactivatingHidesTheHitColliderAndActiveBringsItBackStill) {
  fighter->core->Deactive();
  EXPECT_FALSE(fighter->core->gameObject().activeSelf());
  auto* hitCollider = fighter->core->combat->gameObject().get<engine::Collider>();
  EXPECT_FALSE(hitCollider->isInWorld());
  // Written while out of play; Active has to discard it, or the fighter would come back sliding.
  fighter->movement().SetVelocity({3.0f, 0.0f});
  fighter->core->Active();
  EXPECT_TRUE(hitCollider->isInWorld());
  EXPECT_EQ(body().velocity(), glm::vec2(0.0f));
}

TEST_F(CoreTest, SensesSeeTheGroundUnderFootAheadAndWalls) {
  // A fall of 3 units takes about 0.78 s, which leaves time to settle.
  run(1.5);  // landed
  Battle::CollisionSenses& senses = *fighter->core->collisionSenses;
  EXPECT_TRUE(senses.IsOnGround());
  EXPECT_TRUE(senses.GroundAhead());
  EXPECT_FALSE(senses.IsTouchWall());
  battle_test::groundBox(scene(), {1.0f, 1.0f}, {0.6f, 3.0f});
  step();
  EXPECT_TRUE(senses.IsTouchWall());
  EXPECT_FALSE(senses.IsTouchWallBehind());
  // No step follows the turn: the senses must answer for the facing at the moment they are asked.
  fighter->movement().Flip();
  EXPECT_FALSE(senses.IsTouchWall());
  EXPECT_TRUE(senses.IsTouchWallBehind());
}

TEST_F(CoreTest, DyingTakesALifeAndNewStatsComeAtFullHealth) {
  fighter->lifeCount = 3;
  fighter->Die(true);
  EXPECT_FALSE(fighter->isActive);
  EXPECT_EQ(fighter->lifeCount, 2);
  EXPECT_FALSE(fighter->model().gameObject().activeSelf());
  // Dead already: a second death costs nothing.
  fighter->Die(true);
  EXPECT_EQ(fighter->lifeCount, 2);

  Battle::CharacterStats stats;
  stats.health = 140.0f;
  // Deliberately unlike the maximum: 3 of 140 must become 140, so current health is refilled and
  // not copied from the record.
  stats.currentHealth = 3.0f;
  stats.damage = 35;
  fighter->ApplyNewStats(stats);
  EXPECT_FLOAT_EQ(fighter->stats.currentHealth, 140.0f);
  EXPECT_EQ(fighter->stats.damage, 35);
}

}  // namespace
