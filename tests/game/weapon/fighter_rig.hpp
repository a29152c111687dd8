#pragma once

// Fighters as weapons and projectiles see them, for the weapon and projectile tests: a
// controller with its stats on a rigid body, a core with movement, senses and combat, and the
// hit collider (a trigger on a hit layer) on the combat object. They record the hits that
// pass the hit gate instead of reacting to them.

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/assets/pool_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/layers.hpp"
#include "game/character/collision_senses.hpp"
#include "game/character/combat.hpp"
#include "game/character/controller.hpp"
#include "game/character/core.hpp"
#include "game/character/movement.hpp"
#include "game/common/audio_manager.hpp"
#include "game/common/game_layers.hpp"
#include "game/player/player_manager.hpp"
#include "game/projectile/projectile.hpp"
#include "game/weapon/weapon_templates.hpp"
#include "tests/support/engine_test.hpp"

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
    engine::GameObject& root = scene().create(name);
    root.transform().localPosition = {at.x, at.y, 0.0f};
    root.layer = layer(Battle::GameLayers::kFighter);
    root.add<engine::Body>(engine::BodySettings{
        .type = engine::BodyType::Dynamic, .gravityScale = 0.0f, .fixedRotation = true});
    root.add<engine::BoxCollider>(engine::BoxShape{.size = {0.6f, 1.8f}, .offset = {0.0f, 0.9f}});
    auto& controller = root.add<RecordingFighter>();
    engine::GameObject& coreObject = scene().create("Core", &root.transform());
    auto& core = coreObject.add<Battle::Core>();
    scene().create("Movement", &coreObject.transform()).add<Battle::Movement>();
    scene().create("Senses", &coreObject.transform()).add<Battle::CollisionSenses>();
    engine::GameObject& combat = scene().create("Combat", &coreObject.transform());
    combat.layer = layer(hitLayer);
    combat.add<engine::BoxCollider>(
        engine::BoxShape{.size = kHitBox, .offset = {0.0f, 0.9f}, .isTrigger = true});
    combat.add<Battle::Combat>();
    controller.core = &core;
    controller.stats.damage = damage;
    core.Initialize(controller);
    controller.isActive = true;
    return controller;
  }

  // A static floor whose top is at y = `top`.
  engine::GameObject& ground(float centreX, float top, float width = 40.0f) {
    engine::GameObject& g = scene().create("Ground");
    g.layer = layer(Battle::GameLayers::kGround);
    g.transform().localPosition = {centreX, top - 0.5f, 0.0f};
    g.add<engine::BoxCollider>(engine::BoxShape{.size = {width, 1.0f}});
    return g;
  }

  static engine::ObjectPool& projectilePool() {
    return engine::PoolRegistry::current().pool(Battle::Projectile::kPoolName);
  }
};

}  // namespace weapon_testing
