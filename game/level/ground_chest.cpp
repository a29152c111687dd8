/*
 * Takes the chest from its throw to the spilled coins. Initialize switches the chest's own
 * collider off and schedules Active, which switches it on again. No separate flag exists: that
 * collider's enabled state records whether the chest can be opened, so a player's contact switches
 * it off before calling Open.
 */
#include "game/level/ground_chest.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/tweens.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_emitter.hpp"
#include "game/level/coin_object.hpp"
#include "game/player/player_manager.hpp"

namespace Battle {
namespace {

constexpr float kThrowX = 4.0f;
constexpr float kThrowY = 5.0f;

}  // namespace

engine::Collider* GroundChest::OwnCollider() const {
  return gameObject().get<engine::Collider>();
}

void GroundChest::Initialize(int coins) {
  numOfCoin = coins;
  gameObject().setActive(true);
  if (engine::Collider* own = OwnCollider()) own->setEnabled(false);
  if (auto* body = gameObject().get<engine::Body>()) {
    body->applyImpulse({engine::Random::range(-kThrowX, kThrowX), kThrowY});
  }
  invoke("Active", kActiveDelay, [this] { Active(); });
}

void GroundChest::Active() {
  if (engine::Collider* own = OwnCollider()) own->setEnabled(true);
}

void GroundChest::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().get<PlayerManager>()) return;
  engine::Collider* own = OwnCollider();
  // A contact can still arrive after the collider was switched off, for example a second one from
  // the same physics step; this check keeps the coins from spilling twice.
  if (!own || !own->enabled()) return;
  own->setEnabled(false);
  Open();
}

void GroundChest::Open() {
  if (spakleFX) spakleFX->stop();
  const glm::vec3 centre = transform().position();
  for (int i = 0; i < numOfCoin; ++i) {
    engine::GameObject* coin = engine::Resources::instantiate(coinTemplate, &transform());
    CoinObject* coinObject = coin ? coin->get<CoinObject>() : nullptr;
    if (!coinObject) {
      engine::logError("chest '" + gameObject().name() + "': the coin template \"" + coinTemplate +
                       "\" makes no coin");
      // An object without a CoinObject is removed again, and the loop ends, since the same
      // template would fail and log for each remaining coin.
      if (coin) coin->scene().destroy(*coin);
      break;
    }
    coin->transform().setPosition(centre);
    coinObject->Initialize();
  }
  if (bone) {
    // Only the x tilt is read back from the lid's rotation, in degrees like kLidOpenDegrees; y
    // goes to 0 and z to -50.
    const float tiltX = glm::degrees(glm::eulerAngles(bone->localRotation)).x;
    engine::tween::rotateTo(*bone, {tiltX, 0.0f, kLidOpenDegrees}, kLidOpenSeconds)
        .setEase(engine::Ease::OutBounce);
  }
}

}  // namespace Battle
