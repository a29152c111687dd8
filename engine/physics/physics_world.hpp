#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/engine_service.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/ray_hit.hpp"

class b2World;

namespace engine {

class Body;
class Collider;

// The 2-D physics world, an engine service. Each fixed step: transforms moved by code go to
// their bodies and colliders, the world steps by the fixed delta, and the bodies' poses go
// back to the transforms; then the contacts of that step are told to ContactListeners.
// Main thread only; queries may be made from any hook, contact callbacks included, and read
// the world as of the last step (or the last change made through a setter).
//
// Queries include triggers. Results are colliders in the world whose object's layer is in
// the mask. The buffer forms write at most the buffer's size and allocate nothing per query.
class PhysicsWorld : public EngineService {
 public:
  static constexpr float kGravityY = -9.81f;
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;

  explicit PhysicsWorld(glm::vec2 gravity = {0.0f, kGravityY});
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The running world; asserts that there is one.
  static PhysicsWorld& instance();
  // The running world, or null.
  static PhysicsWorld* find();

  glm::vec2 gravity() const;

  // The nearest collider along the ray within `distance` (world units; an infinite one is cut
  // at 10 000). A zero direction, a distance of 0 or less, or a NaN finds nothing.
  std::optional<RayHit> rayCast(glm::vec2 origin, glm::vec2 direction, float distance,
                                LayerMask mask = kAllLayers) const;
  // Whether rayCast would find a collider: the walk stops at the first one met, so a sense
  // that needs no more than that pays less.
  bool rayHits(glm::vec2 origin, glm::vec2 direction, float distance,
               LayerMask mask = kAllLayers) const;
  // Every collider along the ray, nearest first, each once; the nearest `out.size()` are
  // written. Returns how many were written.
  int rayCastAll(glm::vec2 origin, glm::vec2 direction, float distance, LayerMask mask,
                 std::span<RayHit> out) const;

  // Colliders overlapping a box of `size` centred at `center`, turned by `angleDegrees`;
  // stops when `out` is full. Returns how many were written.
  int overlapBox(glm::vec2 center, glm::vec2 size, float angleDegrees, LayerMask mask,
                 std::span<Collider*> out) const;
  int overlapCircle(glm::vec2 center, float radius, LayerMask mask, std::span<Collider*> out) const;
  // Every overlapping collider, in a new array (for callers whose count has no bound).
  std::vector<Collider*> overlapBoxAll(glm::vec2 center, glm::vec2 size, float angleDegrees,
                                       LayerMask mask) const;
  std::vector<Collider*> overlapCircleAll(glm::vec2 center, float radius, LayerMask mask) const;

  void fixedStep(double fixedDelta) override;
  void afterFixedStep() override;

 private:
  friend class Body;
  friend class Collider;
  struct Impl;

  b2World& native();
  void addBody(Body& body);
  void removeBody(Body& body);
  void addCollider(Collider& collider);
  void removeCollider(Collider& collider);

  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
