#include "game/boss/archer_demon.hpp"

#include "engine/anim/animator.hpp"
#include "engine/assets/content_record.hpp"
#include "engine/assets/pool_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "game/character/combat.hpp"
#include "game/character/core.hpp"
#include "game/projectile/projectile.hpp"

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
  const glm::vec3 from =
      gameObject().position() + glm::vec3(arrowOffset.x * facing, arrowOffset.y, 0.0f);
  engine::ObjectPool& pool = engine::PoolRegistry::current().pool(Projectile::kPoolName);
  engine::GameObject* shot = pool.spawn(arrowTemplate, from);
  Projectile* arrow = shot ? shot->getInChildren<Projectile>() : nullptr;
  if (!arrow) {
    engine::logError("boss " + gameObject().name() + ": '" + arrowTemplate +
                     "' is no projectile to loose");
    if (shot) pool.despawn(*shot);
    return nullptr;
  }
  const Combat* combat = core ? core->combat : nullptr;
  DamageInfo hit;
  hit.damage = stats.damage;
  hit.idSender = combat ? combat->getColliderInstanceID() : 0;
  hit.hitDirection = {facing, 0.0f};
  hit.stunForce = arrowStunForce;
  hit.stunTime = arrowStunTime;
  hit.characterType = characterType;
  arrow->Initialize({facing, 0.0f}, hit);
  arrow->shooterTargets = layerTarget;
  return arrow;
}

}  // namespace Battle
