#include "game/mob/basic_patrol_state.hpp"

#include <gtest/gtest.h>

#include "game/character/core.hpp"
#include "game/character/movement.hpp"
#include "tests/game/mob/mob_fixture.hpp"

namespace {

using Battle::GroundEnemy;
using battle_test::MobFixture;

class BasicPatrolStateTest : public MobFixture {};

// A walking mob turns about at the end of its platform and at a wall, whether it patrols or
// chases someone it cannot reach, and never passes either.
TEST_F(BasicPatrolStateTest, TurnsAboutAtALedgeAndAtAWall) {
  struct Row {
    const char* obstacle;
    bool chasing;
  };
  const Row rows[] = {{"ledge", false}, {"wall", false}, {"ledge", true}, {"wall", true}};
  float x = 500.0f;
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.obstacle << (row.chasing ? ", chasing" : ""));
    x += 100.0f;
    float feetY = 0.0f;
    float limit = 0.0f;  // the mob's centre stays left of it
    if (std::string(row.obstacle) == "ledge") {
      // A platform from x - 4 to x + 2, a gap, then another platform.
      feetY = 2.0f;
      battle_test::groundBox(scene(), {x - 1.0f, 1.5f}, {6.0f, 1.0f});
      battle_test::groundBox(scene(), {x + 5.0f, 1.5f}, {4.0f, 1.0f});
      limit = x + 2.0f;
    } else {
      battle_test::groundBox(scene(), {x, -0.5f}, {20.0f, 1.0f});
      battle_test::groundBox(scene(), {x + 2.5f, 2.0f}, {1.0f, 4.0f});
      limit = x + 2.0f;
    }
    // Seen across the gap or the wall, out of reach.
    if (row.chasing) target(x + 4.0f, feetY);
    GroundEnemy& mob = spawnMob("Zombie", {x, feetY});
    bool turned = false;
    bool chased = false;
    for (int i = 0; i < 120; ++i) {
      step();
      turned = turned || mob.Facing() < 0;
      chased = chased || mob.currentState() == mob.chaseState;
      ASSERT_LT(mob.gameObject().position().x, limit) << "frame " << i;
      ASSERT_GT(mob.gameObject().position().y, feetY - 0.3f) << "frame " << i;
    }
    EXPECT_TRUE(turned);
    EXPECT_EQ(chased, row.chasing);
  }
}

TEST_F(BasicPatrolStateTest, InTheAirTheMobKeepsItsVelocity) {
  GroundEnemy& mob = spawnMob("Zombie", {0.0f, 12.0f});
  mob.SetVelocityX(-1.5f);
  mob.core->movement->SetFinalVelocity();
  for (int i = 0; i < 20; ++i) {
    step();
    ASSERT_FALSE(mob.IsOnGround());
    EXPECT_NEAR(mob.core->movement->currentVelecity.x, -1.5f, 1e-3f) << "frame " << i;
  }
  EXPECT_EQ(mob.Facing(), 1);
  run(1.5);
  ASSERT_TRUE(mob.IsOnGround());
  EXPECT_NEAR(mob.core->movement->currentVelecity.x, mob.speed, 1e-3f);
}

}  // namespace
