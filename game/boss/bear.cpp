#include "game/boss/bear.hpp"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/anim/animator.hpp"
#include "engine/assets/content_record.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "game/character/core.hpp"
#include "game/character/movement.hpp"

namespace Battle {

BearIdleState::BearIdleState(Bear* bear) : State(bear, "Idle"), bear(bear) {}

void BearIdleState::EnterState() {
  idleTimer = engine::Random::range(1.0f, 3.0f);
}

void BearIdleState::UpdateLogic() {
  idleTimer -= static_cast<float>(engine::Time::deltaTime());
  if (idleTimer <= 0.0f) bear->SwitchState(*bear->attackState());
}

void BearIdleState::UpdatePhysic() {
  engine::Collider* target = bear->FirstTarget();
  if (!target || bear->isInteracting) return;
  const glm::vec3 t = target->gameObject().position();
  const glm::vec3 b = bear->gameObject().position();
  const glm::vec3 d = t - b;
  const bool inFront = d.x * static_cast<float>(bear->Facing()) > 0.0f;
  if (glm::dot(d, d) <= Bear::kNearSquared && inFront) return;
  if (t.x < b.x) currentDirection = -1;
  if (t.x > b.x) currentDirection = 1;
  if (currentDirection != bear->Facing()) bear->Flip();
}

BearChaseState::BearChaseState(Bear* bear) : State(bear, "Chase"), bear(bear) {}

void BearChaseState::EnterState() {
  chaseTimer = engine::Random::range(kChaseMin, kChaseMax);
}

void BearChaseState::UpdateLogic() {
  engine::Collider* target = bear->FirstTarget();
  if (!target) {
    bear->SwitchState(*bear->idleState());
    return;
  }
  chaseTimer -= static_cast<float>(engine::Time::deltaTime());
  if (chaseTimer <= 0.0f || bear->SquaredDistanceTo(*target) <= Bear::kNearSquared) {
    bear->SwitchState(*bear->attackState());
  }
}

void BearChaseState::UpdatePhysic() {
  engine::Collider* target = bear->FirstTarget();
  // A clip of an action owns the Bear: it stands through it.
  if (!target || bear->isInteracting) {
    bear->RunTowards(0.0f);
    return;
  }
  const float dx = target->gameObject().position().x - bear->gameObject().position().x;
  if (dx * static_cast<float>(bear->Facing()) < 0.0f) bear->Flip();
  bear->RunTowards(static_cast<float>(bear->Facing()));
}

void BearChaseState::ExitState() {
  bear->RunTowards(0.0f);
}

BearAttackState::BearAttackState(Bear* bear) : State(bear, "Attack"), bear(bear) {}

void BearAttackState::EnterState() {
  bear->RunTowards(0.0f);
  engine::Collider* target = bear->FirstTarget();
  if (!target) {
    // Back to idle on the next frame.
    timeRecover = 0.0f;
    return;
  }
  bear->HandleLockTarget(target->transform(), 1.0f);
  // Actions still running from the last attack are waited out, not doubled.
  if (bear->queueAction.Empty()) {
    if (bear->SquaredDistanceTo(*target) > Bear::kNearSquared) {
      bear->SwitchState(*bear->chaseState());
      return;
    }
    bear->raging.target = &target->transform();
    bear->AddAction(bear->raging);
    bear->AddAction(bear->slash);
  }
  timeRecover = kRecover;
}

void BearAttackState::UpdateLogic() {
  timeRecover -= static_cast<float>(engine::Time::deltaTime());
  if (timeRecover <= 0.0f) bear->SwitchState(*bear->idleState());
}

BearRagingAction::BearRagingAction(Bear* bear) : AIAction(bear), bear(bear) {}

void BearRagingAction::OnActionEnter() {
  actionTimer = 0.0f;
  stateAction = 0;
  bear->PlayAction("BearRagingStart", 0.0f);
}

void BearRagingAction::UpdateLogic(float deltaTime) {
  actionTimer += deltaTime;
  if (actionTimer >= bear->ragingTime) ExitAction();
}

BearSlashAction::BearSlashAction(Bear* bear) : TimedAnimationAction(bear, "Slash", kSlashTime) {}

void BearAnimator::Initialize(Controller* owner) {
  AnimatorHandle::Initialize(owner);
  bear = static_cast<Bear*>(owner);
  if (!animator) return;
  animator->onEvent("SlashHit", [this](const engine::AnimationEvent&) {
    if (bear && bear->isActive) FireHitbox(*bear, bear->slashHitbox);
  });
}

Bear::Bear() {
  characterType = CharacterType::Boss;
  yawLeft = 270.0f;
  yawRight = 90.0f;
}

Bear::~Bear() = default;

void Bear::Initialize(BossFightArena* owner) {
  Boss::Initialize(owner);
  if (!idle_) {
    idle_ = std::make_unique<BearIdleState>(this);
    chase_ = std::make_unique<BearChaseState>(this);
    attack_ = std::make_unique<BearAttackState>(this);
  }
  Active();
}

void Bear::ReadNumbers(const engine::ContentRecord& numbers) {
  speed = numbers.number("speed", speed);
  ragingTime = numbers.number("ragingTime", ragingTime);
  slash.actionTime = numbers.number("slashTime", slash.actionTime);
  if (numbers.has("slashHitbox"))
    slashHitbox = ReadHitbox(numbers.child("slashHitbox"), slashHitbox);
}

void Bear::Active() {
  isActive = true;
  SwitchState(*idle_);
}

void Bear::OnTakeDamage(DamageInfo info) {
  ReactToHit(info, {});
}

void Bear::Die(bool deactiveCharacter) {
  Boss::Die(deactiveCharacter);
  RunTowards(0.0f);
  startRoutine(IEDie());
}

void Bear::RunTowards(float direction) {
  if (core && core->movement) core->movement->SetVelocityX(direction * speed);
}

void Bear::UpdateLogic() {
  if (animatorHandle && animatorHandle->animator) {
    isInteracting = animatorHandle->animator->getBool("IsInteracting");
  }
  if (animatorHandle && core && core->movement) {
    animatorHandle->SetFloat("MoveAmount", std::fabs(core->movement->currentVelecity.x));
  }
  HandleRotate();
}

engine::Collider* Bear::FirstTarget() {
  const auto seen = GetTargetsInView(colls);
  return seen.empty() ? nullptr : seen.front();
}

}  // namespace Battle
