#pragma once

// Mobs on a flat floor, with the managers they call (data, game, audio, level), on the manual
// clock.
#include <string>

#include <glm/vec2.hpp>

#include "engine/assets/pool_registry.hpp"
#include "engine/core/game_object.hpp"
#include "game/character/character_stats.hpp"
#include "game/common/game_layers.hpp"
#include "game/mob/ground_enemy.hpp"
#include "game/mob/mob_template.hpp"
#include "tests/game/bot/bot_fixture.hpp"
#include "tests/game/character/test_fighter.hpp"

namespace battle_test {

// The bots' world (layers, templates, managers, a long floor) with the mobs' templates.
class MobFixture : public BotFixture {
 protected:
  void SetUp() override {
    BotFixture::SetUp();
    Battle::MobTemplate::Register();
  }

  static engine::ObjectPool& pool() {
    return engine::PoolRegistry::current().pool(Battle::MobTemplate::kPool);
  }

  // A mob of the kind from the pool standing at `feet`, initialised with 100 health and 20
  // damage, facing `facing`, in play when asked.
  template <class Mob = Battle::GroundEnemy>
  Mob& spawnMob(const std::string& kind, glm::vec2 feet, int facing = 1, bool active = true,
                engine::Transform* parent = nullptr) {
    engine::GameObject* o =
        pool().spawn(kind, {feet.x, feet.y, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parent);
    auto& mob = *o->get<Mob>();
    mob.Initialize();
    Battle::CharacterStats stats;
    stats.health = 100.0f;
    stats.damage = 20;
    mob.ApplyNewStats(stats);
    if (mob.Facing() != facing) mob.Turn();
    if (active) mob.Active();
    return mob;
  }

  // A fighter the mobs can see: a hit collider on the player's layer.
  TestFighter& target(float x, float y = 0.0f) {
    FighterOptions o = atPosition(x, y);
    o.hitLayer = Battle::GameLayers::kPlayer;
    return makeFighter(scene(), o);
  }

  static Battle::DamageInfo killingBlow(Battle::Controller* owner = nullptr) {
    Battle::DamageInfo info;
    info.damage = 1000;
    info.idSender = 9999;
    info.hitDirection = {1.0f, 0.0f};
    info.stunTime = 0.1f;
    if (owner) info.owner = owner->handleAs<Battle::Controller>();
    return info;
  }
};

}  // namespace battle_test
