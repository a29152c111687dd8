// A hand weapon's hit box: where it stands, what it hits, and how many.
#include "game/weapon/melee.hpp"

#include <gtest/gtest.h>

#include "tests/game/weapon/fighter_rig.hpp"

namespace {

using weapon_testing::RecordingFighter;

// A bare hit box is tested here without model or animation: the blade hangs under a wielder and
// TriggerSkill is called by hand. The box is placed from the wielder's position and facing, the
// target layers choose what it may touch, and the fighters found record the damage. The hits land
// within the call, so they can be checked without running another frame. A step comes before each
// swing, once the fighters are in place.
class MeleeTest : public weapon_testing::WeaponTest {
 protected:
  Battle::Melee& blade(RecordingFighter& wielder, glm::vec2 offset, glm::vec2 size) {
    auto& melee = scene().create("Blade", &wielder.transform()).add<Battle::Melee>();
    melee.targetLayer = mask({Battle::GameLayers::kPlayer, Battle::GameLayers::kEnemy});
    melee.offsetBox = offset;
    melee.sizeDamageBox = size;
    melee.damageBonus = 15;
    // One move set is enough, since the swings here all use index 0.
    melee.moveSets = {{"Attack1", nullptr, nullptr, 0.25f, 2.5f}};
    return melee;
  }
};

TEST_F(MeleeTest, TheBoxFollowsTheFacing) {
  struct Row {
    int facing;
    float targetX;
    bool hit;
  };
  // The box is centred 1 unit ahead and is 1.2 wide, so facing right it covers x = 0.4 to 1.6. A
  // target at 1.2 spans 0.8 to 1.6 and is hit; one at 3 begins at 2.6 and is missed. Facing left
  // mirrors the box.
  const Row rows[] = {
      {1, 1.2f, true}, {1, -1.2f, false}, {-1, -1.2f, true}, {-1, 1.2f, false}, {1, 3.0f, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "facing " << row.facing << ", target at " << row.targetX);
    auto& wielder = fighter("Wielder", {0.0f, 0.0f}, Battle::GameLayers::kPlayer);
    auto& target = fighter("Target", {row.targetX, 0.0f});
    auto& melee = blade(wielder, {1.0f, 1.0f}, {1.2f, 1.2f});
    wielder.face(row.facing);
    step();
    melee.TriggerSkill(wielder, 0);
    ASSERT_EQ(target.hits.size(), row.hit ? 1u : 0u);
    if (row.hit) {
      // The rig gives the wielder a damage of 20, and the bonus of 15 counts as a percentage: 20 +
      // 3 = 23.
      EXPECT_EQ(target.hits[0].damage, 23);
      EXPECT_EQ(target.hits[0].hitDirection.x, static_cast<float>(row.facing));
    }
    // Each row builds its own pair, so the old one must go or it would stand in the next row's
    // box. The blade goes with its parent, the wielder.
    scene().destroy(wielder.gameObject());
    scene().destroy(target.gameObject());
    step();
  }
}

TEST_F(MeleeTest, TheWielderIsNeverHitByItsOwnSwing) {
  // Both stand on the enemy layer, which the blade aims at, so the layer mask cannot be what
  // spares the wielder.
  auto& wielder = fighter("Wielder", {0.0f, 0.0f}, Battle::GameLayers::kEnemy);
  auto& target = fighter("Target", {0.8f, 0.0f}, Battle::GameLayers::kEnemy);
  // The box covers the wielder's own hit collider too.
  auto& melee = blade(wielder, {0.4f, 1.0f}, {2.0f, 2.0f});
  step();
  melee.TriggerSkill(wielder, 0);
  EXPECT_TRUE(wielder.hits.empty());
  EXPECT_EQ(target.hits.size(), 1u);
  EXPECT_FALSE(wielder.isStunning);
}

TEST_F(MeleeTest, OnlyTheLayersAimedAtAndOnlyFightersAreHit) {
  auto& wielder = fighter("Wielder", {0.0f, 0.0f}, Battle::GameLayers::kPlayer);
  auto& foe = fighter("Foe", {1.0f, 0.0f}, Battle::GameLayers::kEnemy);
  auto& item = fighter("OnAnotherLayer", {1.2f, 0.0f}, Battle::GameLayers::kItem);
  ground(1.0f, 0.5f, 2.0f);  // inside the box, but no receiver of damage
  auto& melee = blade(wielder, {1.0f, 1.0f}, {1.5f, 1.5f});
  // The ground is aimed at on purpose: the swing finds a collider that cannot take damage and must
  // pass over it. The item-layer fighter is inside the box as well, but its layer is left out.
  melee.targetLayer = mask({Battle::GameLayers::kEnemy, Battle::GameLayers::kGround});
  step();
  melee.TriggerSkill(wielder, 0);
  EXPECT_EQ(foe.hits.size(), 1u);
  EXPECT_TRUE(item.hits.empty());
}

TEST_F(MeleeTest, OneSwingHitsAtMostFiveColliders) {
  auto& wielder = fighter("Wielder", {0.0f, 0.0f}, Battle::GameLayers::kPlayer);
  std::vector<RecordingFighter*> crowd;
  for (int i = 0; i < 6; ++i) {
    crowd.push_back(&fighter("Foe" + std::to_string(i), {3.0f + 0.1f * i, 0.0f}));
  }
  // The box covers x = 2.25 to 4.25 and the six foes span 2.6 to 3.9, so all are in reach and the
  // limit alone leaves one out.
  auto& melee = blade(wielder, {3.25f, 1.0f}, {2.0f, 2.0f});
  step();
  melee.TriggerSkill(wielder, 0);
  int hitOnce = 0;
  for (RecordingFighter* f : crowd) {
    EXPECT_LE(f->hits.size(), 1u);
    hitOnce += static_cast<int>(f->hits.size());
  }
  EXPECT_EQ(hitOnce, Battle::Melee::kMaxVictims);
}

}  // namespace
