#pragma once

#include <cstdint>
#include <vector>

#include <box2d/box2d.h>
#include <glm/vec2.hpp>

#include "engine/physics/contact_tracker.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/ray_hit.hpp"
#include "engine/physics/still_colliders.hpp"

namespace engine {

class Body;
class Collider;

// Every fixture's user data is the collider it belongs to.
inline Collider* colliderOf(const b2Fixture* fixture) {
  return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}
inline b2Vec2 toNative(glm::vec2 v) {
  return {v.x, v.y};
}
inline glm::vec2 fromNative(const b2Vec2& v) {
  return {v.x, v.y};
}

struct PhysicsWorld::Impl {
  explicit Impl(glm::vec2 gravity);

  // Declared before the world: the world is destroyed first and may still call it.
  ContactTracker tracker;
  b2World world;
  std::vector<Body*> bodies;         // with a native body, creation order
  std::vector<Collider*> colliders;  // in the world, creation order
  std::uint32_t seenLayerRevision;
  StillColliders still;
  // Reused by the queries so that they allocate nothing once warm.
  mutable std::vector<RayHit> rayScratch;
};

}  // namespace engine
