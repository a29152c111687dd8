#pragma once

#include "engine/physics/layers.hpp"
#include "game/projectile/projectile.hpp"

namespace Battle {

// A boss's fireball: flies straight and bursts at its first contact, hurting every fighter
// within `radius` except the sender. Back to the pool 5 s after it was thrown.
class FireBall : public Projectile {
 public:
  static constexpr float kLifeSeconds = 5.0f;
  // Colliders one burst collects (the query's fixed buffer).
  static constexpr int kMaxVictims = 8;

  engine::LayerMask layerContact = 0;
  float radius = 1.0f;

  void Initialize(glm::vec2 flightDirection, const DamageInfo& hit) override;
  void OnCollision(engine::Collider& other) override;
};

}  // namespace Battle
