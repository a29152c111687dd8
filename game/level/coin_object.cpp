/*
 * Carries a coin from throw to pickup: Initialize applies the impulse and schedules Active, and
 * the isActive flag that Active sets is what lets a contact collect the coin.
 */
#include "game/level/coin_object.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "game/common/audio_manager.hpp"
#include "game/player/player_manager.hpp"

namespace Battle {
namespace {

constexpr float kThrowX = 5.0f;
constexpr float kThrowY = 20.0f;
constexpr float kCollectVolume = 0.7f;

}  // namespace

void CoinObject::Initialize() {
  gameObject().setActive(true);
  rb2d = gameObject().get<engine::Body>();
  isActive = false;
  if (rb2d) rb2d->applyImpulse({engine::Random::range(-kThrowX, kThrowX), kThrowY});
  invoke("Active", kActiveDelay, [this] { Active(); });
}

void CoinObject::Active() {
  isActive = true;
}

void CoinObject::update() {
  if (!display) return;
  // Multiplying on the right turns the display about its own y axis; at 5 degrees a frame, a full
  // turn takes 72 frames.
  display->localRotation =
      display->localRotation *
      glm::angleAxis(glm::radians(kSpinDegreesPerFrame), glm::vec3(0.0f, 1.0f, 0.0f));
}

void CoinObject::onTriggerEnter(engine::Collider& other) {
  if (!isActive || !other.gameObject().get<PlayerManager>()) return;
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->PlayOneShot("collect_coin", kCollectVolume, 0.0f, nullptr);
  }
  // Cleared before the destroy, so a further contact reported while the object still exists stops
  // at the guard above and plays no second sound.
  isActive = false;
  gameObject().scene().destroy(gameObject());
}

}  // namespace Battle
