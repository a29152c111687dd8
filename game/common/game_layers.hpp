#pragma once

#include "engine/physics/layers.hpp"

namespace Battle {

// The game's physics layers. The layer table starts over with every engine, so the game
// names its layers once the engine is built (Register), before any fighter or level exists.
struct GameLayers {
  // Floors, walls and platforms: what the fighters' rays and the arrows stop at.
  static constexpr const char* kGround = "Ground";
  // The solid bodies of all fighters; they pass through each other.
  static constexpr const char* kFighter = "Fighter";
  // The hit colliders of the player and of its enemies (triggers on the Combat object); they
  // touch neither the ground, nor fighters' bodies, nor each other (kMob neither).
  static constexpr const char* kPlayer = "Player";
  static constexpr const char* kEnemy = "Enemy";
  // The level mobs' hit colliders, apart from the bots' so that a mob's sight and swings
  // can leave its own kind out by mask.
  static constexpr const char* kMob = "Mob";
  static constexpr const char* kItem = "Item";
  static constexpr const char* kProjectile = "Projectile";
  static constexpr const char* kHazard = "Hazard";

  // Names the layers and sets which pairs collide; calling it again changes nothing.
  static void Register();
  // The index of a layer of the game, registering them first when needed.
  static int Index(const char* name);
  // The mask bit of a layer of the game.
  static engine::LayerMask Bit(const char* name);
};

}  // namespace Battle
