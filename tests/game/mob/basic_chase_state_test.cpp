#include "game/mob/basic_chase_state.hpp"

#include <gtest/gtest.h>

#include "tests/game/mob/mob_fixture.hpp"

namespace {

using Battle::GroundEnemy;
using battle_test::MobFixture;
using battle_test::TestFighter;

class BasicChaseStateTest : public MobFixture {
 protected:
  // Frames until the mob is in `state`, at most `frames`; the target is held at `x` meanwhile
  // (the mob's swings push it).
  int framesUntil(GroundEnemy& mob, const Battle::State* state, TestFighter& who, float x,
                  int frames = 120) {
    for (int i = 1; i <= frames; ++i) {
      who.gameObject().setPosition({x, 0.0f, 0.0f});
      step();
      if (mob.currentState() == state) return i;
    }
    return -1;
  }
};

TEST_F(BasicChaseStateTest, PatrolChaseAttackAndBackAsTheTargetComesAndGoes) {
  GroundEnemy& mob = spawnMob("Zombie", {0.0f, 0.0f});
  step();
  ASSERT_EQ(mob.currentState(), mob.patrol);

  // Into the view box ahead: the chase starts the next frame, the attack once within reach.
  const float x = mob.gameObject().position().x + 4.5f;
  TestFighter& player = target(x);
  EXPECT_EQ(framesUntil(mob, mob.chaseState, player, x, 1), 1);
  const int framesToReach = framesUntil(mob, mob.attackState, player, x);
  ASSERT_GT(framesToReach, 0);
  const float dx = x - mob.gameObject().position().x;
  EXPECT_LE(dx * dx, mob.attackRange + 0.1f);
  // Walking 4 units a second, it closes 3.5 units in about 0.9 s.
  EXPECT_NEAR(framesToReach, 53, 10);

  // Out of reach but still in view: back to the chase; out of view: back to the patrol.
  const float away = mob.gameObject().position().x + 4.0f;
  EXPECT_EQ(framesUntil(mob, mob.chaseState, player, away, 2), 1);
  EXPECT_GT(framesUntil(mob, mob.patrol, player, 100.0f, 3), 0);
}

TEST_F(BasicChaseStateTest, ATargetBehindIsTurnedToOnlyWhenNotInteracting) {
  GroundEnemy& mob = spawnMob("Zombie", {0.0f, 0.0f});
  TestFighter& player = target(3.0f);
  step();
  ASSERT_EQ(mob.currentState(), mob.chaseState);
  // The target jumps over it; the view box still covers it a little behind.
  const float behind = mob.gameObject().position().x - 0.6f;
  mob.isInteracting = true;
  mob.animatorHandle->SetBool("IsInteracting", true);
  player.gameObject().setPosition({behind, 0.0f, 0.0f});
  step();
  EXPECT_EQ(mob.Facing(), 1);
  mob.animatorHandle->SetBool("IsInteracting", false);
  for (int i = 0; i < 3 && mob.Facing() == 1; ++i) step();
  EXPECT_EQ(mob.Facing(), -1);
}

}  // namespace
