#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "engine/physics/layers.hpp"
#include "engine/physics/ray_hit.hpp"
#include "game/character/core_component.hpp"

namespace engine {
class PhysicsWorld;
}

namespace Battle {

// The fighter's rays against the ground layer. Every ray starts at the controller's position
// plus an offset whose x follows the facing. Rays return values and allocate nothing.
class CollisionSenses : public CoreComponent {
 public:
  // Half the distance between the two ground rays.
  float footOffset = 0.2f;
  float groundRayDistance = 0.2f;
  engine::LayerMask groundLayer = 0;
  glm::vec2 groundAheadRayOffset{0.0f};
  glm::vec2 wallRayOffset{0.0f};

  // A ray straight down of groundRayDistance from (+footOffset, 0) or (-footOffset, 0) hits.
  bool IsOnGround() const;
  // A ray down of length 1 from (groundAheadRayOffset.x x facing, groundAheadRayOffset.y).
  bool GroundAhead() const;
  // A ray of length 1 along the facing from (wallRayOffset.x x facing, wallRayOffset.y).
  bool IsTouchWall() const;
  // The same against the facing, from (-wallRayOffset.x x facing, wallRayOffset.y).
  bool IsTouchWallBehind() const;
  // The shared query: from the controller's position plus `offset` (taken as given).
  std::optional<engine::RayHit> RayCast(glm::vec2 offset, glm::vec2 direction, float distance,
                                        engine::LayerMask layerMask) const;

 private:
  float facing() const;
  // The running world and the ray's start (the controller's position plus `offset`); null
  // when there is no world or the senses are not initialised.
  engine::PhysicsWorld* RayStart(glm::vec2 offset, glm::vec2& from) const;
  // Whether RayCast with the same arguments would hit: the senses need no more.
  bool Hits(glm::vec2 offset, glm::vec2 direction, float distance,
            engine::LayerMask layerMask) const;
};

}  // namespace Battle
