#include "game/boss/archer_demon.hpp"

#include "engine/anim/animator.hpp"
#include "engine/assets/content_record.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "game/boss/boss_shot.hpp"

namespace Battle {

void ArcherDemonAnimator::Initialize(Controller* owner) {
  AnimatorHandle::Initialize(owner);
  archerDemon = static_cast<ArcherDemon*>(owner);
  if (!animator) return;
  animator->onEvent("ShootArrow", [this](const engine::AnimationEvent&) {
    if (archerDemon && archerDemon->isActive) archerDemon->LooseArrow();
  });
}

ArcherDemonIdleState::ArcherDemonIdleState(ArcherDemon* archerDemon)
    : TimedIdleState(archerDemon, kIdleMin, kIdleMax), archerDemon(archerDemon) {}

void ArcherDemonIdleState::WaitOver() {
  archerDemon->SwitchState(*archerDemon->attackState());
}

ArcherDemonAttackState::ArcherDemonAttackState(ArcherDemon* archerDemon)
    : BossAttackState(archerDemon, archerDemon->idleState()), archerDemon(archerDemon) {
  plan.bands = {{BossReach::Any(), {AttackLine::Queue({&archerDemon->shoot}, kRecover)}}};
}

ArcherDemon::ArcherDemon() {
  characterType = CharacterType::Boss;
}

ArcherDemon::~ArcherDemon() = default;

void ArcherDemon::Initialize(BossFightArena* owner) {
  Boss::Initialize(owner);
  if (!idle_) {
    idle_ = std::make_unique<ArcherDemonIdleState>(this);
    attack_ = std::make_unique<ArcherDemonAttackState>(this);
  }
}

void ArcherDemon::ReadNumbers(const engine::ContentRecord& numbers) {
  arrowTemplate = numbers.text("arrow", arrowTemplate);
  arrowOffset = numbers.vec2("arrowOffset", arrowOffset);
  arrowStunForce = numbers.number("arrowStunForce", arrowStunForce);
  arrowStunTime = numbers.number("arrowStunTime", arrowStunTime);
  shoot.actionTime = numbers.number("shootTime", shoot.actionTime);
}

void ArcherDemon::Active() {
  isActive = true;
  SwitchState(*idle_);
}

void ArcherDemon::OnTakeDamage(DamageInfo info) {
  ReactToHit(info, {});
}

void ArcherDemon::Die(bool deactiveCharacter) {
  Boss::Die(deactiveCharacter);
  startRoutine(IEDie());
}

void ArcherDemon::UpdateLogic() {
  if (animatorHandle && animatorHandle->animator) {
    isInteracting = animatorHandle->animator->getBool("IsInteracting");
  }
  HandleRotate();
}

Projectile* ArcherDemon::LooseArrow() {
  const float facing = static_cast<float>(Facing());
  DamageInfo hit = BossShotHit(*this);
  hit.hitDirection = {facing, 0.0f};
  hit.stunForce = arrowStunForce;
  hit.stunTime = arrowStunTime;
  hit.characterType = characterType;
  return FireBossShot(*this, {.projectileTemplate = arrowTemplate,
                              .from = gameObject().position() +
                                      glm::vec3(arrowOffset.x * facing, arrowOffset.y, 0.0f),
                              .direction = {facing, 0.0f},
                              .hit = hit});
}

}  // namespace Battle
