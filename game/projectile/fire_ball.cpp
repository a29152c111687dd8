/*
 * Flies by the base class's straight movement and, at the first accepted contact, swaps its body
 * for the impact effect and hits what an overlap circle finds.
 */
#include "game/projectile/fire_ball.hpp"

#include <array>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"

namespace Battle {

void FireBall::Initialize(glm::vec2 flightDirection, const DamageInfo& hit) {
  Projectile::Initialize(flightDirection, hit);
  // Must follow the base Initialize, which clears lifeTimer. A burst does not restart this
  // countdown.
  Deactive(kLifeSeconds);
}

void FireBall::OnCollision(engine::Collider& other) {
  if (!AcceptsContact(other, layerContact)) return;
  // Stops Move and makes AcceptsContact refuse further contacts.
  isActive = false;
  Show(display, false);
  Show(impact, true);
  SetColliderEnabled(false);
  std::array<engine::Collider*, kMaxVictims> found{};
  const glm::vec2 centre(gameObject().position());
  const int count = engine::PhysicsWorld::instance().overlapCircle(
      centre, radius, ContactLayers(layerContact), found);
  for (int i = 0; i < count; ++i) {
    if (!IsSender(*found[i])) Hit(*found[i]);
  }
}

}  // namespace Battle
