#include "game/common/game_layers.hpp"

#include "engine/physics/layers.hpp"

namespace Battle {

void GameLayers::Register() {
  for (const char* name : {kGround, kFighter, kPlayer, kEnemy, kItem, kProjectile, kHazard, kMob}) {
    engine::Layers::add(name);
  }
  const int ground = engine::Layers::indexOf(kGround);
  const int fighter = engine::Layers::indexOf(kFighter);
  const int player = engine::Layers::indexOf(kPlayer);
  const int enemy = engine::Layers::indexOf(kEnemy);
  const int mob = engine::Layers::indexOf(kMob);
  engine::Layers::setCollides(fighter, fighter, false);
  // Hit colliders are found by queries and by what is thrown at them (projectiles, hazards,
  // pick-ups); touching the floor, bodies or each other would only cost contacts.
  for (int hit : {player, enemy, mob}) {
    for (int other : {ground, fighter, player, enemy, mob})
      engine::Layers::setCollides(hit, other, false);
  }
}

int GameLayers::Index(const char* name) {
  if (engine::Layers::indexOf(name) < 0) Register();
  return engine::Layers::indexOf(name);
}

engine::LayerMask GameLayers::Bit(const char* name) {
  return engine::Layers::bit(Index(name));
}

}  // namespace Battle
