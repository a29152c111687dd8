// The weapons in a fighter's hands: the humanoid model plays each step's state, whose clip
// event fires the weapon, step after step while the combo window is open.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "game/character/character.hpp"
#include "game/character/fighter_animation.hpp"
#include "game/character/weapon.hpp"
#include "tests/game/weapon/fighter_rig.hpp"

namespace {

using weapon_testing::RecordingFighter;

// Here weapons are used as in play: HandleCombo asks for a step, the animator plays that step's
// state on the action layer, and the clip fires the weapon. Hand weapons show up as hits on a
// target, ranged ones as projectiles out of the pool. The animator's "CandoCombo" flag marks when
// the next step may be asked for, so the tests run frames until it is set before they check the
// result or go on.
constexpr int kActionLayer = Battle::FighterAnimation::kActionLayer;

class WeaponComboTest : public weapon_testing::WeaponTest {
 protected:
  // The state the action layer plays or fades to.
  static std::string playing(const engine::Animator& animator) {
    // During a fade the current state is still the old one, so the state being faded to is the one
    // just asked for.
    return std::string(animator.isInTransition(kActionLayer)
                           ? animator.nextState(kActionLayer).name
                           : animator.currentState(kActionLayer).name);
  }

  // Runs frames until the step's clip opened the combo window (or a second passed).
  void untilWindowOpens(engine::Animator& animator) {
    // It returns at once if the flag is already set, and gives up silently after 60 frames; the
    // checks that follow it must notice a clip that did not fire.
    for (int i = 0; i < 60 && !animator.getBool("CandoCombo"); ++i) step();
  }
};

TEST_F(WeaponComboTest, EveryStepOfAHandWeaponLandsInTurn) {
  for (const char* path : {"Weapon/Fist", "Weapon/Sword", "Weapon/Scythe", "Weapon/Claw"}) {
    SCOPED_TRACE(path);
    auto& owner = fighter("Fighter", {0.0f, 0.0f}, Battle::GameLayers::kPlayer);
    auto& target = fighter("Target", {0.9f, 0.0f});
    Battle::Character& character = humanoid(owner);
    character.EquipWeapon(path);
    ASSERT_NE(character.currentWeapon, nullptr);
    // A copy, so the expected names and stun times do not depend on the weapon while the combo
    // runs.
    const auto steps = character.currentWeapon->moveSets;
    step();

    std::vector<std::string> played;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      character.HandleCombo();
      step();
      played.push_back(playing(*character.animator));
      untilWindowOpens(*character.animator);
      // One hit more per step: after the third step the target must have exactly three. A clip
      // that fires twice or not at all fails here.
      ASSERT_EQ(target.hits.size(), i + 1);
      EXPECT_FLOAT_EQ(target.hits[i].stunTime, steps[i].stunTime);
      // Keep the target where the box reaches it.
      target.gameObject().setLocalPosition({0.9f, 0.0f, 0.0f});
      // Any speed left over would carry the target away again before the next swing.
      target.core->movement->SetVelocityZero();
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
      EXPECT_EQ(played[i], steps[i].animationName);
    }
    // One more request inside the window wraps to the first step.
    character.HandleCombo();
    step();
    // The index starts over after the last step: with three steps it runs 0, 1, 2 and then 0.
    EXPECT_EQ(character.currentIndexMoveSet, 0);
    scene().destroy(owner.gameObject());
    scene().destroy(target.gameObject());
    step();
  }
}

TEST_F(WeaponComboTest, RangedWeaponsFireFromTheirClipsAlongTheFacing) {
  for (const int facing : {1, -1}) {
    for (const char* path : {"Weapon/Bow", "Weapon/TNTPack"}) {
      SCOPED_TRACE(std::string(path) + (facing > 0 ? " facing right" : " facing left"));
      auto& owner = fighter("Fighter", {0.0f, 0.0f}, Battle::GameLayers::kPlayer);
      owner.face(facing);
      Battle::Character& character = humanoid(owner);
      character.EquipWeapon(path);
      // Taken before the attack, so the check counts just what this clip releases.
      const int outBefore = projectilePool().spawnedCount();
      character.HandleCombo();
      untilWindowOpens(*character.animator);
      ASSERT_EQ(projectilePool().spawnedCount(), outBefore + 1);
      for (auto* shot : scene().findAll<Battle::Projectile>()) {
        // Projectiles resting in the pool are skipped, since they may still carry the direction
        // and sender of an earlier shot.
        if (!projectilePool().isSpawned(shot->gameObject())) continue;
        EXPECT_EQ(shot->direction, glm::vec2(static_cast<float>(facing), 0.0f));
        EXPECT_EQ(shot->damageInfo.idSender, owner.hitColliderId());
        // Sent back by hand so that it cannot fly on into the next round.
        projectilePool().despawn(shot->gameObject());
      }
      scene().destroy(owner.gameObject());
      step();
    }
  }
}

TEST_F(WeaponComboTest, AStunnedFightersSwingDoesNoDamage) {
  auto& owner = fighter("Fighter", {0.0f, 0.0f}, Battle::GameLayers::kPlayer);
  auto& target = fighter("Target", {0.9f, 0.0f});
  Battle::Character& character = humanoid(owner);
  character.EquipWeapon("Weapon/Sword");
  step();
  character.HandleCombo();
  // The stun comes after the swing was asked for but before its clip fires. The target stands
  // where the sword reaches it in the combo test, so only the stun can explain the missing hit.
  owner.isStunning = true;
  untilWindowOpens(*character.animator);
  EXPECT_TRUE(target.hits.empty());
}

}  // namespace
