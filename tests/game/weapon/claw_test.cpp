// Claws show in both hands while held.
#include "game/weapon/claw.hpp"

#include <gtest/gtest.h>

#include "engine/assets/resources.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/drawable.hpp"
#include "game/character/character.hpp"
#include "tests/game/weapon/fighter_rig.hpp"

namespace {

using ClawTest = weapon_testing::WeaponTest;

// Equipping the claw puts the weapon in the left hand and a copy for show in the right, and these
// tests follow how long that copy lives. The claw holds it through a handle, and the copy hangs
// under the other hand, not under the claw. It therefore has to be removed both when another
// weapon is equipped and when the claw is destroyed directly.
TEST_F(ClawTest, ACopyShowsInTheRightHandUntilAnotherWeaponIsTaken) {
  auto& owner = fighter("Fighter", {0.0f, 0.0f}, Battle::GameLayers::kPlayer);
  Battle::Character& character = humanoid(owner);
  character.EquipWeapon("Weapon/Claw");
  auto* claw = dynamic_cast<Battle::Claw*>(character.currentWeapon);
  ASSERT_NE(claw, nullptr);
  EXPECT_EQ(&claw->transform().parent()->gameObject(), &character.leftHand->gameObject());

  // Taken by value now, because the claw that holds it is gone once the sword is equipped, while
  // the handle can still be asked whether the copy lives.
  const engine::Handle<engine::GameObject> copyHandle = claw->otherHand;
  engine::GameObject* copy = copyHandle.get();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform().parent(), character.rightHand);
  // Position and scale are local to the right hand and come from the claw's own settings.
  EXPECT_EQ(copy->transform().localPosition, claw->posOtherHand);
  EXPECT_EQ(copy->transform().localScale, claw->scaleOtherHand);
  // It only shows: nobody finds a second weapon on the fighter.
  EXPECT_EQ(copy->getInChildren<Battle::Weapon>(true), nullptr);
  EXPECT_FALSE(copy->getAllInChildren<engine::Drawable>(true).empty());
  step();
  // Counted over the whole fighter after a frame, the claw in the left hand is the single weapon;
  // the fist it replaced is gone too.
  EXPECT_EQ(owner.gameObject().getAllInChildren<Battle::Weapon>(true).size(), 1u);

  character.EquipWeapon("Weapon/Sword");
  step();
  EXPECT_FALSE(copyHandle.alive());
  EXPECT_TRUE(character.rightHand->children().empty());
  EXPECT_EQ(owner.gameObject().getAllInChildren<Battle::Weapon>(true).size(), 1u);
}

TEST_F(ClawTest, AClawGoingWithItsFighterTakesItsCopyAlong) {
  auto& owner = fighter("Fighter", {0.0f, 0.0f}, Battle::GameLayers::kPlayer);
  Battle::Character& character = humanoid(owner);
  character.EquipWeapon("Weapon/Claw");
  auto* claw = dynamic_cast<Battle::Claw*>(character.currentWeapon);
  ASSERT_NE(claw, nullptr);
  engine::Handle<engine::GameObject> copy = claw->otherHand;
  // The claw alone is destroyed, without being unequipped.
  scene().destroy(claw->gameObject());
  // Two frames are allowed here, one more than after the change to the sword, for the copy to
  // follow its claw.
  step();
  step();
  EXPECT_FALSE(copy.alive());
}

}  // namespace
