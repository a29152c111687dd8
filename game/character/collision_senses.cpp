/*
 * Answers questions about ground and walls by casting short rays from the controller's position.
 * The named checks mirror their offsets by facing() and go through Hits, which like RayCast gets
 * its start from RayStart. Nothing is cached, so each answer reflects the position and facing at
 * the moment of the call. Without a physics world, core or controller, the checks answer false and
 * RayCast returns nothing.
 */
#include "game/character/collision_senses.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/physics_world.hpp"
#include "game/character/controller.hpp"
#include "game/character/core.hpp"
#include "game/character/movement.hpp"

namespace Battle {
namespace {

// The look-ahead and wall rays are one unit long.
constexpr float kProbeLength = 1.0f;
constexpr glm::vec2 kDown{0.0f, -1.0f};

}  // namespace

float CollisionSenses::facing() const {
  const Movement* movement = core ? core->movement : nullptr;
  // Without a movement part the offsets are used unmirrored, as if facing +x.
  return movement ? static_cast<float>(movement->facingDirection) : 1.0f;
}

engine::PhysicsWorld* CollisionSenses::RayStart(glm::vec2 offset, glm::vec2& from) const {
  engine::PhysicsWorld* world = engine::PhysicsWorld::find();
  if (!world || !core || !core->controller) return nullptr;
  const glm::vec3 position = core->controller->transform().position();
  // Only x and y count; the offset arrives already mirrored, so it is not flipped here.
  from = glm::vec2(position.x, position.y) + offset;
  return world;
}

std::optional<engine::RayHit> CollisionSenses::RayCast(glm::vec2 offset, glm::vec2 direction,
                                                       float distance,
                                                       engine::LayerMask layerMask) const {
  glm::vec2 from;
  engine::PhysicsWorld* world = RayStart(offset, from);
  if (!world) return std::nullopt;
  return world->rayCast(from, direction, distance, layerMask);
}

bool CollisionSenses::Hits(glm::vec2 offset, glm::vec2 direction, float distance,
                           engine::LayerMask layerMask) const {
  glm::vec2 from;
  engine::PhysicsWorld* world = RayStart(offset, from);
  return world && world->rayHits(from, direction, distance, layerMask);
}

bool CollisionSenses::IsOnGround() const {
  // One foot on the ground is enough, so a fighter half over an edge still counts as grounded. The
  // second ray is cast only when the first misses.
  return Hits({footOffset, 0.0f}, kDown, groundRayDistance, groundLayer) ||
         Hits({-footOffset, 0.0f}, kDown, groundRayDistance, groundLayer);
}

bool CollisionSenses::GroundAhead() const {
  return Hits({groundAheadRayOffset.x * facing(), groundAheadRayOffset.y}, kDown, kProbeLength,
              groundLayer);
}

bool CollisionSenses::IsTouchWall() const {
  const float f = facing();
  // With wallRayOffset (0.3, 0.5) and facing -1, the ray starts at (-0.3, 0.5) from the position
  // and runs along (-1, 0).
  return Hits({wallRayOffset.x * f, wallRayOffset.y}, {f, 0.0f}, kProbeLength, groundLayer);
}

bool CollisionSenses::IsTouchWallBehind() const {
  const float f = facing();
  return Hits({-wallRayOffset.x * f, wallRayOffset.y}, {-f, 0.0f}, kProbeLength, groundLayer);
}

}  // namespace Battle
