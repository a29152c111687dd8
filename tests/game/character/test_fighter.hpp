#pragma once

// A bare fighter and a test weapon for the character framework's tests: the real core,
// combat and humanoid model on a controller that only ticks its core and records what it is
// told.
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/assets/resources.hpp"
#include "engine/audio/audio_service.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/layers.hpp"
#include "game/character/character.hpp"
#include "game/character/collision_senses.hpp"
#include "game/character/combat.hpp"
#include "game/character/controller.hpp"
#include "game/character/core.hpp"
#include "game/character/movement.hpp"
#include "game/character/weapon.hpp"
#include "game/common/game_layers.hpp"

namespace battle_test {

class TestFighter : public Battle::Controller {
 public:
  std::vector<Battle::DamageInfo> reactions;
  std::vector<int> rewards;

  void Active() override {
    isActive = true;
    if (core) core->Active();
  }
  void OnTakeDamage(Battle::DamageInfo info) override {
    reactions.push_back(info);
    Controller::OnTakeDamage(info);
  }
  void OnKillObject(int scoreReward) override { rewards.push_back(scoreReward); }

  Battle::Character& model() const { return *static_cast<Battle::Character*>(animatorHandle); }
  Battle::Movement& movement() const { return *core->movement; }

 protected:
  void update() override {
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
  static inline std::vector<int>* skills = nullptr;
  static inline int unequips = 0;

  void TriggerSkill(Battle::Controller& /*controller*/, int indexSkill) override {
    if (skills) skills->push_back(indexSkill);
  }
  void OnUnequip() override { ++unequips; }
};

inline void registerTestWeapon(const std::string& path, int steps) {
  engine::Resources::registerTemplate(
      path, [steps, path](engine::Scene& scene, engine::Transform* parent) {
        engine::GameObject& o = scene.create(path, parent);
        auto& weapon = o.add<TestWeapon>();
        for (int i = 0; i < steps; ++i) {
          Battle::MoveSetInfo step;
          step.animationName = "Attack" + std::to_string(i + 1);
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
  constexpr int kAction = 1;
  const auto next = animator.nextState(kAction);
  return std::string(next.valid() ? next.name : animator.currentState(kAction).name);
}

inline engine::GameObject& groundBox(engine::Scene& scene, glm::vec2 center, glm::vec2 size) {
  engine::GameObject& o = scene.create("Ground");
  o.layer = Battle::GameLayers::Index(Battle::GameLayers::kGround);
  o.transform().localPosition = {center.x, center.y, 0.0f};
  o.add<engine::BoxCollider>(engine::BoxShape{.size = size});
  return o;
}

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
  Battle::GameLayers::Register();
  engine::GameObject& root = scene.create("Fighter", nullptr, false);
  root.layer = engine::Layers::indexOf(Battle::GameLayers::kFighter);
  root.transform().localPosition = {options.position.x, options.position.y, 0.0f};
  root.add<engine::Body>(engine::BodySettings{.fixedRotation = true});
  root.add<engine::CapsuleCollider>(
      engine::CapsuleShape{.size = {0.6f, 1.8f}, .offset = {0.0f, 0.8f}, .friction = 0.0f});
  auto& fighter = root.add<TestFighter>();
  fighter.characterType = options.type;
  fighter.stats.health = 100.0f;
  fighter.stats.currentHealth = 100.0f;
  fighter.stats.damage = 20;

  engine::GameObject& coreObject = scene.create("Core", &root.transform());
  fighter.core = &coreObject.add<Battle::Core>();
  scene.create("Movement", &coreObject.transform()).add<Battle::Movement>();
  auto& senses =
      scene.create("CollisionSenses", &coreObject.transform()).add<Battle::CollisionSenses>();
  senses.groundLayer = engine::Layers::bit(engine::Layers::indexOf(Battle::GameLayers::kGround));
  senses.groundAheadRayOffset = {0.5f, 0.1f};
  senses.wallRayOffset = {-0.2f, 0.9f};
  engine::GameObject& combat = scene.create("Combat", &coreObject.transform());
  combat.layer = engine::Layers::indexOf(options.hitLayer);
  combat.add<engine::BoxCollider>(
      engine::BoxShape{.size = {0.8f, 1.8f}, .offset = {0.0f, 0.8f}, .isTrigger = true});
  combat.add<Battle::Combat>();

  engine::GameObject& model = scene.create("Model", &root.transform());
  model.add<engine::Animator>().loadController("anim/humanoid.controller.json");
  auto& character = model.add<Battle::Character>();
  character.defaultWeapon = options.defaultWeapon;
  character.leftHand = &model.transform();
  character.rightHand = &model.transform();
  fighter.animatorHandle = &character;

  root.setActive(true);
  character.Initialize(&fighter);
  fighter.core->Initialize(fighter);
  fighter.Active();
  return fighter;
}

}  // namespace battle_test
