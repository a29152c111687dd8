/*
 * Checks what sets the skeleton's model apart from the walking mobs' model: it keeps its weapon
 * object through a round in the pool, and its clips fire that weapon. The first test kills and
 * respawns a skeleton and a zombie and compares weapon ids. The second lets a skeleton act by
 * itself and looks at what reaches a fighter.
 */
#include "game/mob/skeleton_animator.hpp"

#include <gtest/gtest.h>

#include "game/character/weapon.hpp"
#include "game/mob/enemy_animator.hpp"
#include "tests/game/mob/mob_fixture.hpp"

namespace {

using Battle::GroundEnemy;
using battle_test::MobFixture;

class SkeletonAnimatorTest : public MobFixture {};

// The walking mobs' model equips its weapon anew with each round in the pool; the skeleton's
// model keeps the one its template gave it.
TEST_F(SkeletonAnimatorTest, TheSkeletonKeepsItsTemplatesWeaponThroughPoolRounds) {
  struct Row {
    const char* kind;
    bool sameWeapon;
  };
  for (const Row row : {Row{"Skeleton", true}, Row{"Zombie", false}}) {
    SCOPED_TRACE(row.kind);
    GroundEnemy& mob = spawnMob(row.kind, {0.0f, 0.0f});
    const bool isSkeletonModel = dynamic_cast<Battle::SkeletonAnimator*>(mob.character) != nullptr;
    EXPECT_EQ(isSkeletonModel, row.sameWeapon);
    ASSERT_NE(mob.character->currentWeapon, nullptr);
    // The id is kept and not a pointer, since a new weapon could be given the address of a freed
    // one.
    const int weaponId = mob.character->currentWeapon->gameObject().instanceId();
    mob.OnTakeDamage(killingBlow());
    run(2.5);
    ASSERT_FALSE(pool().isSpawned(mob.gameObject()));
    GroundEnemy& again = spawnMob(row.kind, {0.0f, 0.0f});
    ASSERT_EQ(&again, &mob);
    ASSERT_NE(again.character->currentWeapon, nullptr);
    EXPECT_EQ(again.character->currentWeapon->gameObject().instanceId() == weaponId,
              row.sameWeapon);
    EXPECT_TRUE(again.character->gameObject().activeSelf());
    again.OnTakeDamage(killingBlow());
    run(2.5);
  }
}

TEST_F(SkeletonAnimatorTest, TheSkeletonsClipsShootItsArrows) {
  GroundEnemy& skeleton = spawnMob("Skeleton", {0.0f, 0.0f});
  battle_test::TestFighter& player = target(4.0f);
  // Nothing is triggered by hand: the hits must come from the skeleton's own state and clips
  // within 3 s.
  run(3.0);
  EXPECT_FALSE(player.reactions.empty());
  EXPECT_NEAR(skeleton.gameObject().position().x, 0.0f, 0.05f);
}

}  // namespace
