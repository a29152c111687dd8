/*
 * Flies a rocket through four stages, chosen by `state` in Move, and explodes it at its first
 * accepted contact. The straight stage follows `direction`; the later moving stages follow the
 * nose, so turning the rotation is what steers. An explosion clears isActive, which ends Move, and
 * the object stays with its impact effect until the destruction scheduled in Initialize.
 */
#include "game/projectile/rocket.hpp"

#include <array>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "game/common/audio_manager.hpp"

namespace Battle {

void Rocket::Initialize(glm::vec2 flightDirection, const DamageInfo& hit) {
  Projectile::Initialize(flightDirection, hit);
  state = kStraight;
  timer = 0.0f;
  target = {};
  transform().setRotation(LookAlong(flightDirection));
  // The base countdown stays at 0 for rockets, so this delayed call is what ends their life,
  // exploded or not.
  invoke("Destroy", kLifeSeconds, [this] { gameObject().scene().destroy(gameObject()); });
}

glm::vec2 Rocket::Nose() const {
  return glm::vec2(transform().rotation() * glm::vec3(1.0f, 0.0f, 0.0f));
}

void Rocket::FlyForward(float flightSpeed) {
  const glm::vec2 step = Nose() * flightSpeed * engine::Time::deltaTime();
  transform().setPosition(transform().position() + glm::vec3(step, 0.0f));
}

// Takes the first collider in the query's order that is not the sender's, which need not be the
// nearest. The rocket starts moving again in the next frame.
void Rocket::Search() {
  std::array<engine::Collider*, kMaxFound> found{};
  const int count = engine::PhysicsWorld::instance().overlapCircle(
      glm::vec2(transform().position()), kSearchRadius, layerTarget, found);
  for (int i = 0; i < count; ++i) {
    if (IsSender(*found[i])) continue;
    target = found[i]->gameObject().handle();
    state = kHoming;
    return;
  }
}

void Rocket::Move() {
  timer += engine::Time::deltaTime();
  switch (state) {
    case kStraight:
      transform().setRotation(LookAlong(direction));
      Projectile::Move();
      if (timer >= kStraightUntil) state = kSearching;
      break;
    case kSearching:
      Search();  // holds still while nothing is found
      break;
    case kHoming:
      if (engine::GameObject* aim = target.get()) {
        const glm::vec2 toTarget = glm::vec2(aim->transform().position() - transform().position());
        if (glm::dot(toTarget, toTarget) > 0.0f) {
          // With 90 degrees left to turn, one frame takes 18 and leaves 72, the next takes 14.4.
          // The share is per frame, not per second.
          transform().setRotation(
              glm::slerp(transform().rotation(), LookAlong(toTarget), kTurnShare));
        }
      }
      FlyForward(kHomingSpeedFactor * speed);
      // The timer runs from Initialize, not from the find: a target found at 2 seconds gets one
      // frame of turning before the rocket cruises.
      if (timer >= kHomingUntil) state = kCruising;
      break;
    default:
      FlyForward(kHomingSpeedFactor * speed);
      break;
  }
}

void Rocket::OnCollision(engine::Collider& other) {
  if (!AcceptsContact(other, layerContact)) return;
  isActive = false;
  Show(display, false);
  Show(impact, true);
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->PlayOneShot(kExplosionSound, kExplosionVolume, 0.0f, nullptr);
  }
  std::array<engine::Collider*, kMaxFound> found{};
  // The blast searches layerTarget, so a wall can set the rocket off without being among the
  // objects it hits.
  const int count = engine::PhysicsWorld::instance().overlapCircle(
      glm::vec2(transform().position()), explosionRange, layerTarget, found);
  for (int i = 0; i < count; ++i) {
    if (!IsSender(*found[i])) Hit(*found[i]);
  }
}

}  // namespace Battle
