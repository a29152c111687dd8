#pragma once

#include "engine/physics/layers.hpp"
#include "game/projectile/projectile.hpp"

namespace engine {
class Body;
}

namespace Battle {

// A bow's arrow: shot straight, it starts to drop after half a second, sticks in the ground
// (visible until its life ends) and vanishes on a fighter it hits. Back to the pool 5 s after
// it was fired, whatever it met.
class Arrow : public Projectile {
 public:
  static constexpr float kFlightSpeed = 10.0f;
  // Seconds of straight flight before gravity takes it.
  static constexpr float kStraightSeconds = 0.5f;
  static constexpr float kLifeSeconds = 5.0f;
  static constexpr const char* kHitSound = "eff_be_hit2";

  // The layers it stops at.
  engine::LayerMask layerContact = 0;
  // Its rigid body (set by the template; else the one on its object).
  engine::Body* rb2d = nullptr;

  void Initialize(glm::vec2 flightDirection, const DamageInfo& hit) override;
  // Replaces the base movement: the physics moves it, the body points along its velocity.
  void UpdateLogic() override;
  void OnCollision(engine::Collider& other) override;
};

}  // namespace Battle
