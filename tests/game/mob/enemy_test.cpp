/*
 * Checks how a mob's model shows the way it faces: its horizontal scale is the sine of modelYaw,
 * so a turn reads as a change of width and then of sign. One test steps through a turn in each
 * direction. The other takes a mob through death and the pool, and expects the right-facing yaw
 * with no step in between.
 */
#include "game/mob/enemy.hpp"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/transform.hpp"
#include "game/character/animator_handle.hpp"
#include "tests/game/mob/mob_fixture.hpp"

namespace {

using Battle::Enemy;
using Battle::GroundEnemy;
using battle_test::MobFixture;

class EnemyTest : public MobFixture {
 protected:
  // Signed: positive when facing right, negative once mirrored to the left.
  static float modelWidth(const GroundEnemy& mob) {
    return mob.animatorHandle->transform().localScale.x;
  }
};

// The model turns about the vertical axis to a three-quarter view of its facing, a fifth of
// the way each frame: it narrows, passes edge-on and widens mirrored, never snapping.
TEST_F(EnemyTest, TheModelTurnsSmoothlyToAThreeQuarterViewOfItsFacing) {
  GroundEnemy& mob = spawnMob("Zombie", {0.0f, 0.0f});
  const float right = std::sin(Enemy::kYawFacingRight * 3.14159265f / 180.0f);
  const float left = std::sin(Enemy::kYawFacingLeft * 3.14159265f / 180.0f);
  EXPECT_NEAR(modelWidth(mob), right, 1e-4f);
  EXPECT_NEAR(right, 0.94f, 0.01f);
  EXPECT_NEAR(left, -0.87f, 0.01f);

  struct Turn {
    float from;
    float to;
  };
  for (const Turn turn : {Turn{right, left}, Turn{left, right}}) {
    SCOPED_TRACE(turn.to);
    mob.Turn();
    const float yawBefore = mob.modelYaw;
    step();
    // A fifth of the 130 degrees in the first frame.
    EXPECT_NEAR(std::fabs(mob.modelYaw - yawBefore), 26.0f, 0.01f);
    float last = modelWidth(mob);
    EXPECT_GT(std::fabs(last - turn.from), 0.1f);
    // The first step left 104 of the 130 degrees and each further one keeps four fifths of the
    // rest, so after 40 more about 0.014 degrees remain, well inside the final tolerance.
    for (int i = 0; i < 40; ++i) {
      step();
      const float width = modelWidth(mob);
      EXPECT_LE(std::fabs(width - last), 0.35f) << "frame " << i;
      EXPECT_EQ(turn.to < turn.from ? width <= last : width >= last, true) << "frame " << i;
      last = width;
    }
    EXPECT_NEAR(last, turn.to, 1e-3f);
  }
}

TEST_F(EnemyTest, AMobFromThePoolFacesAtOnceWithoutTurning) {
  GroundEnemy& mob = spawnMob("Zombie", {0.0f, 0.0f});
  mob.Turn();
  run(1.0);
  mob.OnTakeDamage(killingBlow());
  run(2.5);
  ASSERT_FALSE(pool().isSpawned(mob.gameObject()));
  GroundEnemy& again = spawnMob("Zombie", {0.0f, 0.0f});
  ASSERT_EQ(&again, &mob);
  EXPECT_FLOAT_EQ(again.modelYaw, Enemy::kYawFacingRight);
  EXPECT_NEAR(modelWidth(again), std::sin(Enemy::kYawFacingRight * 3.14159265f / 180.0f), 1e-4f);
}

}  // namespace
