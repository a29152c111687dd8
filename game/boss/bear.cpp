#include "game/boss/bear.hpp"

#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/assets/content_record.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "game/character/core.hpp"
#include "game/character/movement.hpp"

namespace Battle {

BearIdleState::BearIdleState(Bear* bear) : TimedIdleState(bear, kWaitMin, kWaitMax), bear(bear) {}

void BearIdleState::WaitOver() {
  bear->SwitchState(*bear->attackState());
}

void BearIdleState::UpdatePhysic() {
  engine::Collider* target = bear->FirstTarget();
  if (!target || bear->isInteracting) return;
  const glm::vec3 t = target->gameObject().position();
  const glm::vec3 b = bear->gameObject().position();
  const bool inFront = (t.x - b.x) * static_cast<float>(bear->Facing()) > 0.0f;
  if (Bear::kStrike.Holds(bear->SquaredDistanceTo(*target)) && inFront) return;
  if (t.x < b.x) currentDirection = -1;
  if (t.x > b.x) currentDirection = 1;
  if (currentDirection != bear->Facing()) bear->Flip();
}

BearChaseState::BearChaseState(Bear* bear)
    : TimedChaseState(bear, kChaseMin, kChaseMax, Bear::kStrike), bear(bear) {}

void BearChaseState::ChaseOver() {
  bear->SwitchState(*bear->attackState());
}

void BearChaseState::TargetLost() {
  bear->SwitchState(*bear->idleState());
}

void BearChaseState::UpdatePhysic() {
  engine::Collider* target = bear->FirstTarget();
  // A clip of an action owns the Bear: it stands through it.
  if (!target || bear->isInteracting) {
    bear->SetVelocityX(0.0f);
    return;
  }
  const float dx = target->gameObject().position().x - bear->gameObject().position().x;
  if (dx * static_cast<float>(bear->Facing()) < 0.0f) bear->Flip();
  bear->SetVelocityX(bear->speed * static_cast<float>(bear->Facing()));
}

void BearChaseState::ExitState() {
  bear->SetVelocityX(0.0f);
}

BearAttackState::BearAttackState(Bear* bear)
    : BossAttackState(bear, bear->idleState()), bear(bear) {
  plan.bands = {{Bear::kStrike, {AttackLine::Queue({&bear->raging, &bear->slash}, kRecover)}},
                {BossReach::Any(), {AttackLine::Switch(bear->chaseState())}}};
}

void BearAttackState::Aim(engine::Collider& target) {
  bear->raging.target = &target.transform();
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
  // ShowYaw() takes the sine of the yaw: 90 gives full width and 270 gives full width mirrored.
  yawLeft = 270.0f;
  yawRight = 90.0f;
}

Bear::~Bear() = default;

void Bear::Initialize(BossFightArena* owner) {
  // Must run before Active(), because it sets isActive to false.
  Boss::Initialize(owner);
  // States are built once; a second Initialize() keeps them, so pointers to them stay valid.
  if (!idle_) {
    // The attack names the idle and the chase it goes back to: they come first.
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
  if (numbers.has("slashHitbox")) {
    slashHitbox = ReadHitbox(numbers.child("slashHitbox"), slashHitbox);
  }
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
  SetVelocityX(0.0f);
  startRoutine(IEDie());
}

void Bear::UpdateLogic() {
  if (animatorHandle && animatorHandle->animator) {
    // BearIdleState::UpdatePhysic() reads this flag and does not turn the Bear while it is set.
    isInteracting = animatorHandle->animator->getBool("IsInteracting");
  }
  if (animatorHandle && core && core->movement) {
    // Speed without its sign: the side the Bear faces is shown by the yaw.
    animatorHandle->SetFloat("MoveAmount", std::fabs(core->movement->currentVelecity.x));
  }
  HandleRotate();
}

// Refills `colls` on each call, so what an earlier call left there is lost.
engine::Collider* Bear::FirstTarget() {
  const auto seen = GetTargetsInView(colls);
  return seen.empty() ? nullptr : seen.front();
}

}  // namespace Battle
