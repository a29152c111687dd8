/*
 * Assembles fighters that are ready to run: makeFighter builds the rig, sets known stats,
 * initialises the model and the core, and then puts the fighter in play, with FighterOptions
 * choosing what varies. After that, each update in play ticks the core and copies an animator flag
 * back to the controller. Damage and kill rewards collect in public vectors for tests to read.
 * Test weapons come from a template registered under a path, and report through static members.
 */
#pragma once

// A bare fighter and a test weapon for the character framework's tests: the kit's core and
// humanoid model on a controller that only ticks its core and records what it is told.
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/assets/resources.hpp"
#include "engine/audio/audio_service.hpp"
#include "engine/core/scene.hpp"
#include "game/character/character.hpp"
#include "game/character/collision_senses.hpp"
#include "game/character/combat.hpp"
#include "game/character/controller.hpp"
#include "game/character/core.hpp"
#include "game/character/fighter_animation.hpp"
#include "game/character/movement.hpp"
#include "game/character/weapon.hpp"
#include "game/common/game_layers.hpp"
#include "tests/support/fighter_rig.hpp"

namespace battle_test {

class TestFighter : public Battle::Controller {
 public:
  std::vector<Battle::DamageInfo> reactions;
  std::vector<int> rewards;

  // Marks the fighter as in play, then passes this on to the core; the check allows a fighter that
  // has no core yet.
  void Active() override {
    isActive = true;
    if (core) core->Active();
  }
  // Records first, then lets the base class react, so effects such as the stun still happen.
  void OnTakeDamage(Battle::DamageInfo info) override {
    reactions.push_back(info);
    Controller::OnTakeDamage(info);
  }
  // Replaces the base behaviour: the reward is noted and nothing else is done with it.
  void OnKillObject(int scoreReward) override { rewards.push_back(scoreReward); }

  // An unchecked cast: it needs a model built as a Battle::Character, which makeFighter provides.
  Battle::Character& model() const { return *static_cast<Battle::Character*>(animatorHandle); }
  Battle::Movement& movement() const { return *core->movement; }

 protected:
  void update() override {
    // Out of play the core is not ticked. Past this line the core must be set, as it is used
    // without a check, whereas the model may be missing.
    if (!isActive) return;
    core->UpdateLogicCore();
    if (animatorHandle && animatorHandle->animator) {
      isInteracting = animatorHandle->animator->getBool("IsInteracting");
    }
  }
};

// Counts its combo steps; a weapon of `steps` move sets named "Attack1", "Attack2", ...
class TestWeapon : public Battle::Weapon {
 public:
  // Static, so a test can listen without holding the weapon built from the template. Null means
  // that skills are not recorded. The pointer outlives a single test, so it must not be left aimed
  // at a local vector.
  static inline std::vector<int>* skills = nullptr;
  // Counts across all test weapons and is not reset here, so a test should zero it or compare
  // differences.
  static inline int unequips = 0;

  void TriggerSkill(Battle::Controller& /*controller*/, int indexSkill) override {
    if (skills) skills->push_back(indexSkill);
  }
  void OnUnequip() override { ++unequips; }
};

inline void registerTestWeapon(const std::string& path, int steps) {
  // The lambda runs after this function has returned, so it captures the path and step count by
  // value.
  engine::Resources::registerTemplate(
      path, [steps, path](engine::Scene& scene, engine::Transform* parent) {
        engine::GameObject& o = scene.create(path, parent);
        auto& weapon = o.add<TestWeapon>();
        for (int i = 0; i < steps; ++i) {
          Battle::MoveSetInfo step;
          step.animationName = "Attack" + std::to_string(i + 1);
          // Looked up when the weapon is built, not when the template is registered, so an audio
          // service must be current by then.
          step.activeSound = engine::AudioService::current().clip("sfx_swing");
          step.stunTime = 0.3f;
          step.stunForce = 2.0f;
          weapon.moveSets.push_back(step);
        }
        return &o;
      });
}

// The state the action layer shows or is fading to.
inline std::string actionState(const engine::Animator& animator) {
  constexpr int kAction = Battle::FighterAnimation::kActionLayer;
  // During a fade the target state wins. Reading just the current state would still give the old
  // one right after a move starts.
  const auto next = animator.nextState(kAction);
  return std::string(next.valid() ? next.name : animator.currentState(kAction).name);
}

using testing_support::groundBox;

struct FighterOptions {
  glm::vec2 position{0.0f, 0.0f};
  Battle::CharacterType type = Battle::CharacterType::Character;
  std::string defaultWeapon;
  const char* hitLayer = Battle::GameLayers::kEnemy;
};

inline FighterOptions atPosition(float x, float y) {
  FighterOptions o;
  o.position = {x, y};
  return o;
}
inline FighterOptions ofType(Battle::CharacterType type) {
  FighterOptions o;
  o.type = type;
  return o;
}
inline FighterOptions holding(std::string defaultWeapon) {
  FighterOptions o;
  o.defaultWeapon = std::move(defaultWeapon);
  return o;
}

// A fighter standing at `position` (its feet), initialised and in play.
inline TestFighter& makeFighter(engine::Scene& scene, const FighterOptions& options = {}) {
  TestFighter& fighter = testing_support::buildFighterRig<TestFighter>(
      scene, {.position = options.position,
              .core = {.senses = {.wallRayOffset = {-0.2f, 0.9f}},
                       .hitCollider = {.layer = options.hitLayer}},
              .model = testing_support::rigModel(options.defaultWeapon)});
  fighter.characterType = options.type;
  // Fixed numbers, so tests can work out exact results.
  fighter.stats.health = 100.0f;
  fighter.stats.currentHealth = 100.0f;
  fighter.stats.damage = 20;
  fighter.model().Initialize(&fighter);
  fighter.core->Initialize(fighter);
  // Last, because it activates the core, which has to be initialised by then.
  fighter.Active();
  return fighter;
}

}  // namespace battle_test
