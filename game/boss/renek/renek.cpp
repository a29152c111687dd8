#include "game/boss/renek/renek.hpp"

#include <algorithm>
#include <array>

#include "engine/anim/animator.hpp"
#include "engine/assets/content_record.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "game/boss/boss_hitbox.hpp"
#include "game/character/collision_senses.hpp"
#include "game/character/combat.hpp"
#include "game/character/core.hpp"
#include "game/character/i_damage.hpp"
#include "game/common/audio_manager.hpp"

namespace Battle {
namespace {

// The chest Renek leaves.
constexpr int kChestCoins = 25;
// A roll (0 to 99) below this sends the idle Renek to the attack, else to the chase.
constexpr int kAttackRollBelow = 50;

}  // namespace

void RenekAnimator::Initialize(Controller* owner) {
  AnimatorHandle::Initialize(owner);
  renek = static_cast<Renek*>(owner);
  contact.reserve(kChargeSlots);
  if (!animator) return;
  animator->onEvent("Slash", [this](const engine::AnimationEvent&) { Slash(); });
  animator->onEvent("HeavySlash", [this](const engine::AnimationEvent&) { HeavySlash(); });
  animator->onEvent("OnCharging", [this](const engine::AnimationEvent&) { OnCharging(); });
  animator->onEvent("OnSpin", [this](const engine::AnimationEvent&) { OnSpin(); });
}

int RenekAnimator::Slash() {
  if (!renek) return 0;
  return FireHitbox(*renek, {.offset = centerSlashCollider,
                             .size = sizeSlashCollider,
                             .stunForce = kSlashStun,
                             .stunTime = kSlashStunTime});
}

int RenekAnimator::HeavySlash() {
  if (!renek) return 0;
  return FireHitbox(*renek, {.offset = centerSlashCollider,
                             .size = sizeSlashCollider,
                             .stunForce = kHeavyStun,
                             .stunTime = kHeavyStunTime});
}

int RenekAnimator::ChargeCollider() {
  if (!renek) return 0;
  std::array<engine::Collider*, kChargeSlots> found{};
  const glm::vec3 p = renek->gameObject().position();
  const float facing = static_cast<float>(renek->Facing());
  const glm::vec2 at(p.x + centerChargingCollider.x * facing, p.y + centerChargingCollider.y);
  const int count = engine::PhysicsWorld::instance().overlapBox(at, sizeChargingCollider, 0.0f,
                                                                renek->layerTarget, found);
  const Combat* self = renek->core ? renek->core->combat : nullptr;
  DamageInfo hit;
  hit.damage = renek->stats.damage;
  hit.idSender = self ? self->getColliderInstanceID() : 0;
  hit.hitDirection = {facing, 0.0f};
  hit.stunForce = kHeavyStun;
  hit.stunTime = kHeavyStunTime;
  hit.characterType = renek->characterType;
  int hits = 0;
  for (int i = 0; i < count; ++i) {
    engine::Collider* c = found[static_cast<std::size_t>(i)];
    if (!c || (self && self->IsSelfCollider(*c))) continue;
    IDamage* receiver = c->gameObject().get<IDamage>();
    if (!receiver) continue;
    if (std::find(contact.begin(), contact.end(), c->instanceId()) != contact.end()) continue;
    contact.push_back(c->instanceId());
    receiver->TakeDamage(hit);
    ++hits;
  }
  return hits;
}

void RenekAnimator::StartCharging() {
  contact.clear();
}

void RenekAnimator::OnCharging() {
  if (AudioManager* audio = AudioManager::TryInstance()) {
    audio->PlayOneShot(dashSfx, 1.0f, 0.0f, nullptr);
  }
}

void RenekAnimator::OnSpin() {
  if (AudioManager* audio = AudioManager::TryInstance()) {
    audio->PlayOneShot(spinSfx, 1.0f, 0.0f, nullptr);
  }
}

RenekIdleState::RenekIdleState(Renek* renek)
    : TimedIdleState(renek, kWaitMin, kWaitMax), renek(renek) {}

void RenekIdleState::WaitOver() {
  if (engine::Random::range(0, AttackLine::kRolls) < kAttackRollBelow) {
    renek->SwitchState(*renek->attackState());
  } else {
    renek->SwitchState(*renek->chaseState());
  }
}

void RenekIdleState::UpdatePhysic() {
  renek->moveAmount = 0.0f;
  engine::Collider* target = renek->FirstTarget();
  if (!target) return;
  if (Renek::kStrike.Holds(renek->SquaredDistanceTo(*target))) {
    renek->SetVelocityX(0.0f);
    return;
  }
  renek->moveAmount = 1.0f;
  renek->HandleLockTarget(target->transform(), kTurn);
  renek->SetVelocityX(static_cast<float>(renek->Facing()) * kWalkSpeed);
}

RenekChaseState::RenekChaseState(Renek* renek)
    : TimedChaseState(renek, kChaseMin, kChaseMax, BossReach::NearerThan(3.0f)), renek(renek) {}

void RenekChaseState::ChaseOver() {
  renek->SwitchState(*renek->attackState());
}

void RenekChaseState::UpdatePhysic() {
  engine::Collider* target = renek->FirstTarget();
  if (!target) return;
  renek->HandleLockTarget(target->transform(), kTurn);
  if (Renek::kStrike.Holds(renek->SquaredDistanceTo(*target))) {
    renek->moveAmount = 0.0f;
    renek->SetVelocityX(0.0f);
    return;
  }
  renek->moveAmount = 2.0f;
  renek->SetVelocityX(static_cast<float>(renek->Facing()) * kRunSpeed);
}

RenekAttackState::RenekAttackState(Renek* renek)
    : BossAttackState(renek, renek->idleState()), renek(renek) {
  plan.bands = {{Renek::kTooClose, {AttackLine::Switch(renek->pursuitState())}},
                {Renek::kMiddle,
                 {AttackLine::Queue({&renek->attack1}, 1.5f, 30),
                  AttackLine::Queue({&renek->attack1, &renek->attack3}, 3.0f, 65),
                  AttackLine::Queue({&renek->charge, &renek->attack3}, 4.0f)}},
                {BossReach::Any(), {AttackLine::Queue({&renek->charge, &renek->charge}, 5.0f)}}};
}

void RenekAttackState::EnterState() {
  renek->moveAmount = 0.0f;
  BossAttackState::EnterState();
}

void RenekAttackState::Aim(engine::Collider& target) {
  renek->charge.target = &target.transform();
}

RenekPursuitState::RenekPursuitState(Renek* renek) : State(renek, "Pursuit"), renek(renek) {}

void RenekPursuitState::EnterState() {
  state = 0;
  timer = 0.0f;
}

void RenekPursuitState::UpdateLogic() {
  engine::Collider* target = renek->FirstTarget();
  if (!target || state != 0 || kRoom.Holds(renek->SquaredDistanceTo(*target))) return;
  state = 1;
  renek->HandleLockTarget(target->transform(), 1.0f);
  renek->SwitchState(*renek->attackState());
}

void RenekPursuitState::UpdatePhysic() {
  renek->moveAmount = 2.0f;
  renek->SetVelocityX(static_cast<float>(renek->Facing()) * RenekChaseState::kRunSpeed);
  const CollisionSenses* senses = renek->core ? renek->core->collisionSenses : nullptr;
  if (senses && senses->IsTouchWall()) renek->Flip();
  renek->HandleRotate();
}

RenekAttackAction::RenekAttackAction(Renek* renek, std::string animationName, float actionTime)
    : TimedAnimationAction(renek, std::move(animationName), actionTime), renek(renek) {}

RenekChargeAction::RenekChargeAction(Renek* renek, const engine::Transform* target)
    : AIAction(renek), renek(renek), target(target) {}

void RenekChargeAction::OnActionEnter() {
  // Every charge the attack queues starts its own count.
  timer = 0.0f;
  renek->PlayAction("StartCharging", 0.1f);
  if (renek->renekAnimator) renek->renekAnimator->StartCharging();
  state = 0;
}

void RenekChargeAction::UpdateLogic(float deltaTime) {
  timer += deltaTime;
  if (timer <= kAimUntil && target) renek->HandleLockTarget(*target, 1.0f);
  if (timer >= kDashFrom && state == 0) {
    renek->SetVelocityX(static_cast<float>(renek->Facing()) * kDashSpeed);
    if (renek->renekAnimator) renek->renekAnimator->ChargeCollider();
  }
  if (timer >= kDashUntil && state == 0) {
    renek->PlayAction("FinishCharging", 0.1f);
    state = 1;
  }
  if (timer >= kEndAt && state == 1) {
    // Marked before it leaves: the next charge in the queue may be this very one, entered by
    // the exit.
    state = 2;
    ExitAction();
  }
}

Renek::Renek() {
  characterType = CharacterType::Boss;
}

Renek::~Renek() = default;

void Renek::Initialize(BossFightArena* owner) {
  Boss::Initialize(owner);
  if (!idle_) {
    // The attack names the idle and the pursuit it goes to: they come first.
    idle_ = std::make_unique<RenekIdleState>(this);
    chase_ = std::make_unique<RenekChaseState>(this);
    pursuit_ = std::make_unique<RenekPursuitState>(this);
    attack_ = std::make_unique<RenekAttackState>(this);
  }
  renekAnimator = static_cast<RenekAnimator*>(animatorHandle);
}

void Renek::AssembleParts(engine::Scene& /*scene*/, const engine::ContentRecord& data) {
  auto* handle = static_cast<RenekAnimator*>(animatorHandle);
  if (!handle) return;
  const engine::ContentRecord numbers = data.child("controller");
  const engine::ContentRecord slash = numbers.child("slashHitbox");
  handle->centerSlashCollider = slash.vec2("offset", handle->centerSlashCollider);
  handle->sizeSlashCollider = slash.vec2("size", handle->sizeSlashCollider);
  const engine::ContentRecord charging = numbers.child("chargeHitbox");
  handle->centerChargingCollider = charging.vec2("offset", handle->centerChargingCollider);
  handle->sizeChargingCollider = charging.vec2("size", handle->sizeChargingCollider);
  handle->dashSfx = numbers.text("dashSfx", handle->dashSfx);
  handle->spinSfx = numbers.text("spinSfx", handle->spinSfx);
}

void Renek::Active() {
  isActive = true;
  SwitchState(*idle_);
}

void Renek::OnTakeDamage(DamageInfo info) {
  ReactToHit(info, {});
}

void Renek::Die(bool deactiveCharacter) {
  Boss::Die(deactiveCharacter);
  moveAmount = 0.0f;
  SetVelocityX(0.0f);
  startRoutine(IEDie());
}

void Renek::UpdateLogic() {
  if (animatorHandle && animatorHandle->animator) {
    isInteracting = animatorHandle->animator->getBool("IsInteracting");
  }
  if (animatorHandle) animatorHandle->SetFloat("MoveAmount", moveAmount);
  if (core && core->combat) {
    core->combat->transform().localPosition = {static_cast<float>(Facing()), 0.0f, 0.0f};
  }
}

}  // namespace Battle
