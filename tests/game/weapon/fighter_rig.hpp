#pragma once

// Fighters as weapons and projectiles see them, for the weapon and projectile tests: the
// kit's body and core tree (the hit collider a trigger on a hit layer) on a floating
// controller. They record the hits that pass the hit gate instead of reacting to them.

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/assets/pool_registry.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/layers.hpp"
#include "game/character/combat.hpp"
#include "game/character/controller.hpp"
#include "game/character/core.hpp"
#include "game/character/fighter_kit.hpp"
#include "game/character/movement.hpp"
#include "game/common/audio_manager.hpp"
#include "game/common/game_layers.hpp"
#include "game/player/player_manager.hpp"
#include "game/projectile/projectile.hpp"
#include "game/weapon/weapon_templates.hpp"
#include "tests/support/engine_test.hpp"
#include "tests/support/fighter_rig.hpp"

namespace weapon_testing {

class RecordingFighter : public Battle::Controller {
 public:
  std::vector<Battle::DamageInfo> hits;

  void Active() override { isActive = true; }
  void OnTakeDamage(Battle::DamageInfo info) override { hits.push_back(info); }
  void OnKillObject(int) override {}

  Battle::Combat& combat() const { return *core->combat; }
  int hitColliderId() const { return core->combat->getColliderInstanceID(); }
  void face(int direction) { core->movement->facingDirection = direction; }
};

// Half the width and the height of a fighter's hit collider; its feet are at its position.
inline constexpr glm::vec2 kHitBox{0.8f, 1.8f};

class WeaponTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Battle::GameLayers::Register();
    Battle::registerWeaponTemplates();
    Battle::AudioManager::CreateInScene(scene());
    // Sounds fade with the distance to the player.
    scene().create("PlayerManager").add<Battle::PlayerManager>();
  }

  static int layer(const char* name) { return Battle::GameLayers::Index(name); }
  static engine::LayerMask mask(std::initializer_list<const char*> names) {
    engine::LayerMask m = 0;
    for (const char* n : names) m |= engine::Layers::bit(layer(n));
    return m;
  }

  RecordingFighter& fighter(const std::string& name, glm::vec2 at,
                            const char* hitLayer = Battle::GameLayers::kEnemy, int damage = 20) {
    auto& controller = testing_support::buildFighterRig<RecordingFighter>(
        scene(),
        {.name = name,
         .position = at,
         .core = {.body = {.gravityScale = 0.0f, .capsuleOffset = {0.0f, 0.9f}},
                  .hitCollider = {.layer = hitLayer, .size = kHitBox, .offset = {0.0f, 0.9f}}}});
    controller.stats.damage = damage;
    controller.core->Initialize(controller);
    controller.isActive = true;
    return controller;
  }

  // The kit's humanoid model (figure, hand bones, state machine) for `owner`, initialised,
  // with the fist as its default weapon.
  Battle::Character& humanoid(RecordingFighter& owner) {
    auto& character =
        Battle::BuildModel<Battle::Character>(scene(), owner, {.defaultWeapon = "Weapon/Fist"});
    character.Initialize(&owner);
    return character;
  }

  // A static floor whose top is at y = `top`.
  engine::GameObject& ground(float centreX, float top, float width = 40.0f) {
    return testing_support::groundBox(scene(), {centreX, top - 0.5f}, {width, 1.0f});
  }

  static engine::ObjectPool& projectilePool() {
    return engine::PoolRegistry::current().pool(Battle::Projectile::kPoolName);
  }
};

}  // namespace weapon_testing
