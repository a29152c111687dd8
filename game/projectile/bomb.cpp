#include "game/projectile/bomb.hpp"

#include <array>

#include "engine/core/game_object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"

namespace Battle {

void Bomb::Initialize(glm::vec2 flightDirection, const DamageInfo& hit) {
  Projectile::Initialize(flightDirection, hit);
  if (!rb2d) rb2d = gameObject().get<engine::Body>();
  if (rb2d) {
    rb2d->setVelocity(glm::vec2(0.0f));
    rb2d->setType(engine::BodyType::Dynamic);
    rb2d->setVelocity({flightDirection.x * kLobForwardSpeed, kLobUpwardSpeed});
  }
  isActive = true;
  // Every pooled bomb must come back, also one that never lands.
  Deactive(kMaxFlightSeconds);
}

void Bomb::OnCollision(engine::Collider& other) {
  if (!AcceptsContact(other, layerContact)) return;
  isActive = false;
  Show(impact, true);
  Show(display, false);
  if (rb2d) {
    rb2d->setVelocity(glm::vec2(0.0f));
    rb2d->setType(engine::BodyType::Static);
  }
  std::array<engine::Collider*, kMaxVictims> found{};
  const glm::vec2 centre(gameObject().position());
  const int count = engine::PhysicsWorld::instance().overlapCircle(
      centre, damageRadius, ContactLayers(layerContact), found);
  for (int i = 0; i < count; ++i) {
    if (!IsSender(*found[i])) Hit(*found[i]);
  }
  // Its own code would leave the exploded bomb out of the pool for good.
  Deactive(kBlastSeconds);
}

}  // namespace Battle
