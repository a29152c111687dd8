/*
 * Fires an arrow and ends its flight. Initialize starts the body without gravity and sets the
 * timers for the drop and the return, UpdateLogic turns the picture, and OnCollision clears
 * isActive, which stops the turning and keeps a later drop from taking effect.
 */
#include "game/projectile/arrow.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "game/common/audio_manager.hpp"
#include "game/common/game_layers.hpp"

namespace Battle {

void Arrow::Initialize(glm::vec2 flightDirection, const DamageInfo& hit) {
  Projectile::Initialize(flightDirection, hit);
  if (!rb2d) rb2d = gameObject().get<engine::Body>();
  if (rb2d) {
    // A reused arrow may still be kinematic from its last contact, so it is made dynamic again
    // before it gets its speed.
    rb2d->setType(engine::BodyType::Dynamic);
    rb2d->setGravityScale(0.0f);
    rb2d->setVelocity(flightDirection * kFlightSpeed);
  }
  if (display) display->transform().localRotation = LookAlong(flightDirection);
  // Ends with the object, so an arrow back in the pool and fired again is not touched.
  invoke("Drop", kStraightSeconds, [this] {
    if (isActive && rb2d) rb2d->setGravityScale(1.0f);
  });
  Deactive(kLifeSeconds);
}

void Arrow::UpdateLogic() {
  if (isActive && rb2d && display) {
    display->transform().localRotation = LookAlong(rb2d->velocity());
  }
}

void Arrow::OnCollision(engine::Collider& other) {
  if (!AcceptsContact(other, layerContact)) return;
  isActive = false;
  if (rb2d) {
    rb2d->setType(engine::BodyType::Kinematic);
    rb2d->setVelocity(glm::vec2(0.0f));
  }
  SetColliderEnabled(false);
  // Returning here skips the sound and the hit.
  if (other.layer() == engine::Layers::indexOf(GameLayers::kGround)) return;  // stuck, shown
  Show(display, false);
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->PlayOneShot(kHitSound, 1.0f, 0.0f, &other.transform());
  }
  Hit(other);
}

}  // namespace Battle
