#pragma once

#include "engine/core/handle.hpp"
#include "engine/physics/layers.hpp"
#include "game/projectile/projectile.hpp"

namespace engine {
class GameObject;
}

namespace Battle {

// A boss's homing rocket: straight for a second, then it looks for a target, turns towards
// it for half a second and cruises on; it explodes once, at its first contact. Made by its
// boss (not pooled) and destroyed 5 s after its start. Its nose is its local +x axis.
class Rocket : public Projectile {
 public:
  enum : int { kStraight = 0, kSearching = 1, kHoming = 2, kCruising = 3 };
  static constexpr float kLifeSeconds = 5.0f;
  static constexpr float kStraightUntil = 1.0f;
  static constexpr float kHomingUntil = 1.5f;
  static constexpr float kSearchRadius = 100.0f;
  // Share of the remaining turn towards the target taken each frame.
  static constexpr float kTurnShare = 0.2f;
  static constexpr float kHomingSpeedFactor = 2.0f;
  // Colliders a search or a blast collects.
  static constexpr int kMaxFound = 4;
  static constexpr const char* kExplosionSound = "Explosion";
  static constexpr float kExplosionVolume = 0.7f;

  int state = kStraight;
  // Seconds since Initialize.
  float timer = 0.0f;
  // What it homes on and damages.
  engine::LayerMask layerTarget = 0;
  // What makes it explode.
  engine::LayerMask layerContact = 0;
  // The object of the target's collider; null until found or once it is gone.
  engine::Handle<engine::GameObject> target;
  float explosionRange = 2.0f;

  void Initialize(glm::vec2 flightDirection, const DamageInfo& hit) override;
  // Replaces the straight movement with the four flight stages.
  void Move() override;
  void OnCollision(engine::Collider& other) override;

 private:
  glm::vec2 Nose() const;
  void FlyForward(float flightSpeed);
  void Search();
};

}  // namespace Battle
