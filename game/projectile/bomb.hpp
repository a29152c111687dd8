#pragma once

#include "engine/physics/layers.hpp"
#include "game/projectile/projectile.hpp"

namespace engine {
class Body;
}

namespace Battle {

// A TNT pack's bomb: lobbed forward, it explodes at its first contact and hurts every
// fighter of its contact layers within `damageRadius` except the thrower (at most
// kMaxVictims colliders).
class Bomb : public Projectile {
 public:
  // Colliders one blast collects, the thrower's own and ground pieces included.
  static constexpr int kMaxVictims = 5;
  // The lob: forward speed per unit of direction.x, and the upward speed.
  static constexpr float kLobForwardSpeed = 15.0f;
  static constexpr float kLobUpwardSpeed = 7.0f;
  // An exploded bomb shows its blast this long before it goes back to the pool.
  static constexpr float kBlastSeconds = 1.0f;
  // A bomb that never touches anything (lobbed off the level) goes back after this long.
  static constexpr float kMaxFlightSeconds = 5.0f;

  engine::Body* rb2d = nullptr;
  float damageRadius = 3.0f;
  engine::LayerMask layerContact = 0;

  void Initialize(glm::vec2 flightDirection, const DamageInfo& hit) override;
  void OnCollision(engine::Collider& other) override;
};

}  // namespace Battle
