/*
 * Runs the piglet's attack as a loop on two timers: recoverTimer holds it still, then attackTimer
 * drives the animation, the push and the hits until ResetAttack starts the next round.
 * UpdatePhysic first queries the view, which also refills the buffer that HitCheck reads in the
 * same step. Roll and Slide share the charge window and differ in clip, animation time and hop.
 * The loop ends when the view is empty, and the piglet goes back to patrol.
 */
#include "game/mob/piglet_attack_state.hpp"

#include <glm/geometric.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "game/character/animator_handle.hpp"
#include "game/character/core.hpp"
#include "game/character/fighter_animation.hpp"
#include "game/character/i_damage.hpp"
#include "game/character/movement.hpp"
#include "game/mob/piglet.hpp"

namespace Battle {
namespace {

constexpr float kRollAnimationAt = 0.2f;
constexpr float kSlideAnimationAt = 0.3f;

void play(Piglet& piglet, const char* clip, bool restart) {
  if (piglet.animatorHandle) {
    piglet.animatorHandle->PlayAnimation(clip, FighterAnimation::kActionFade,
                                         FighterAnimation::kActionLayer, restart);
  }
}

}  // namespace

PigletAttackState::PigletAttackState(Piglet* piglet) : State(piglet, "ayaya"), piglet(piglet) {}

// Begins a round: about 0.5 s of recovery, 0.5 s of wind-up and 0.5 s of movement, so a round
// lasts 1.5 s and covers roughly 10 * 0.5 = 5 units. Emptying the hit list lets the same fighter
// be hit again in the new round.
void PigletAttackState::ResetAttack() {
  attackTimer = 0.0f;
  attackState = 0;
  currentDirection = piglet->Facing();
  if (piglet->core && piglet->core->movement) piglet->core->movement->SetVelocityZero();
  listDamaged_.fill(nullptr);
  damagedCount_ = 0;
  moveSet = engine::Random::range(1, 3);
  recoverTimer = kRecover;
}

void PigletAttackState::ExitState() {
  play(*piglet, "PigSlideEnd", false);
}

void PigletAttackState::UpdatePhysic() {
  if (!piglet->GetFirstTargetInView()) {
    piglet->SwitchState(*piglet->patrol);
    // The switch has already left this state, so nothing more may run for it in this step.
    return;
  }
  const float step = static_cast<float>(engine::Time::fixedDeltaTime());
  recoverTimer -= step;
  // The timer stays at or below zero once it has run out, so this wait happens once per round.
  if (recoverTimer > 0.0f) return;
  attackTimer += step;
  // The charge keeps the direction stored at the reset; a piglet that was turned meanwhile is
  // turned back.
  if (!piglet->isInteracting && piglet->Facing() != currentDirection) piglet->Turn();
  if (moveSet == 1) {
    Roll();
  } else {
    Slide();
  }
}

void PigletAttackState::Roll() {
  if (attackTimer >= kRollAnimationAt && attackState == 0) {
    play(*piglet, "PigRoll", true);
    attackState = 1;
  }
  if (attackTimer >= kChargeStart && attackTimer <= kChargeEnd) {
    Movement* movement = piglet->core ? piglet->core->movement : nullptr;
    // The hop is given once: repeating it in each step of the window would hold the piglet at
    // rising speed.
    if (attackState < 2 && movement) {
      movement->SetVelocityY(kHopSpeed);
      attackState = 2;
    }
    HitCheck();
    piglet->SetVelocityX(static_cast<float>(piglet->Facing()) * kChargeSpeed);
  } else if (attackTimer > kChargeEnd) {
    ResetAttack();
  }
}

void PigletAttackState::Slide() {
  if (attackTimer >= kSlideAnimationAt && attackState == 0) {
    play(*piglet, "PigSlide", true);
    attackState = 1;
  }
  if (attackTimer >= kChargeStart && attackTimer <= kChargeEnd) {
    HitCheck();
    piglet->SetVelocityX(static_cast<float>(piglet->Facing()) * kChargeSpeed);
  } else if (attackTimer > kChargeEnd) {
    play(*piglet, "PigSlideEnd", false);
    ResetAttack();
  }
}

bool PigletAttackState::AlreadyHit(const engine::Collider* collider) const {
  for (int i = 0; i < damagedCount_; ++i) {
    if (listDamaged_[static_cast<std::size_t>(i)] == collider) return true;
  }
  return false;
}

void PigletAttackState::HitCheck() {
  const glm::vec3 at = piglet->gameObject().position();
  for (engine::Collider* seen : piglet->ViewBuffer()) {
    if (!seen || AlreadyHit(seen)) continue;
    const glm::vec3 to = seen->gameObject().position();
    // The distance runs between the two objects' positions, not between collider edges.
    if (glm::length(glm::vec2(to.x - at.x, to.y - at.y)) > kHitReach) continue;
    IDamage* receiver = seen->gameObject().get<IDamage>();
    // Skipped without an entry in the list, so it takes up no place there.
    if (!receiver) continue;
    DamageInfo hit;
    hit.damage = piglet->stats.damage;
    hit.hitDirection = glm::vec2(static_cast<float>(piglet->Facing()), 0.0f);
    hit.characterType = CharacterType::Mob;
    hit.owner = piglet->handleAs<Controller>();
    receiver->TakeDamage(hit);
    // A full list means that many fighters were hit already; more are hit again rather than
    // missed.
    if (damagedCount_ < kMaxDamaged) listDamaged_[static_cast<std::size_t>(damagedCount_++)] = seen;
  }
}

}  // namespace Battle
