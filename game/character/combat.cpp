/*
 * Takes hits for a fighter and runs the stun they cause. TakeDamage filters the hit, pushes the
 * victim, starts stunTimer and passes the hit to the controller; UpdateLogic then counts the timer
 * down tick by tick and clears the controller's isStunning. Health is not touched here.
 */
#include "game/character/combat.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "game/character/collision_senses.hpp"
#include "game/character/controller.hpp"
#include "game/character/core.hpp"
#include "game/character/movement.hpp"
#include "game/common/audio_manager.hpp"

namespace Battle {
namespace {

// A fighter pinned against a wall behind it recovers this many times faster.
constexpr float kPinnedRecoveryFactor = 3.0f;

}  // namespace

void Combat::Initialize(Core& owner) {
  CoreComponent::Initialize(owner);
}

engine::Collider* Combat::hitCollider() const {
  return gameObject().get<engine::Collider>();
}

CharacterType Combat::getType() const {
  return core && core->controller ? core->controller->characterType : CharacterType::Character;
}

int Combat::getColliderInstanceID() const {
  const engine::Collider* collider = hitCollider();
  return collider ? collider->instanceId() : 0;
}

bool Combat::IsSelfCollider(const engine::Collider& collider) const {
  return &collider.gameObject() == &gameObject();
}

void Combat::TakeDamage(DamageInfo info) {
  Controller* controller = core ? core->controller : nullptr;
  if (!controller) return;
  if (info.idSender == controller->gameObject().instanceId() || controller->isInvincible) return;

  if (getType() != CharacterType::Boss && core->movement) {
    // Replaces the velocity rather than adding to it: direction (-1, 0) with force 6 gives (-6,
    // 0), whatever the speed before.
    core->movement->SetVelocity(info.hitDirection * info.stunForce);
  }
  if (info.impactSound) {
    if (AudioManager* audio = AudioManager::Instance()) {
      audio->PlayOneShot(info.impactSound, 1.0f, 0.0f, &transform());
    }
  }
  // Set before OnTakeDamage, so the controller's reaction already sees the fighter as stunned.
  controller->isStunning = true;
  // A new hit overwrites the time left: 0.8 seconds remaining become 0.2 after a hit of 0.2.
  stunTimer = info.stunTime;
  controller->OnTakeDamage(info);
}

void Combat::UpdateLogic() {
  Controller* controller = core ? core->controller : nullptr;
  if (!controller) return;
  if (stunTimer > 0.0f) {
    const bool pinned = core->collisionSenses && core->collisionSenses->IsTouchWallBehind();
    // For a frame of 0.02 seconds this takes off 0.02, or 0.06 when pinned.
    stunTimer -= engine::Time::deltaTime() * (pinned ? kPinnedRecoveryFactor : 1.0f);
    // The flag outlives the tick that uses up the timer and is cleared on the following one.
    return;
  }
  controller->isStunning = false;
}

void Combat::ClearStun() {
  stunTimer = 0.0f;
  if (core && core->controller) core->controller->isStunning = false;
}

}  // namespace Battle
