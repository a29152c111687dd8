#include "game/boss/scarycrow/scary_crow.hpp"

#include <utility>

#include "engine/anim/animator.hpp"
#include "engine/assets/content_record.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_emitter.hpp"
#include "engine/render/particle_record.hpp"
#include "game/character/fighter_kit.hpp"
#include "game/common/audio_manager.hpp"
#include "game/weapon/template_content.hpp"
#include "match/flow/camera_controller.hpp"

namespace Battle {
namespace {

// The blows' sounds are played at full volume.
constexpr float kBlowVolume = 1.0f;

void PlayClip(const engine::AudioClip* clip) {
  if (!clip) return;
  if (AudioManager* audio = AudioManager::TryInstance()) {
    audio->PlayOneShot(clip, kBlowVolume, 0.0f, nullptr);
  }
}

}  // namespace

void ScaryCrowAnimator::Initialize(Controller* owner) {
  AnimatorHandle::Initialize(owner);
  scaryCrow = static_cast<ScaryCrow*>(owner);
  if (!animator) return;
  animator->onEvent("Thrust", [this](const engine::AnimationEvent&) { Thrust(); });
  animator->onEvent("Slash", [this](const engine::AnimationEvent& e) { Slash(e.intArg); });
  animator->onEvent("PlayChargingSound",
                    [this](const engine::AnimationEvent&) { PlayChargingSound(); });
  animator->onEvent("PlaySlashSound",
                    [this](const engine::AnimationEvent& e) { PlaySlashSound(e.intArg); });
  animator->onEvent("EnableRotate", [this](const engine::AnimationEvent&) { EnableRotate(); });
  animator->onEvent("DisableRotate", [this](const engine::AnimationEvent&) { DisableRotate(); });
}

// A fallen ScaryCrow's clips deal no more blows.
void ScaryCrowAnimator::Thrust() {
  if (scaryCrow && scaryCrow->isActive) FireHitbox(*scaryCrow, thrustDamage);
}

void ScaryCrowAnimator::Slash(int type) {
  if (!scaryCrow || !scaryCrow->isActive) return;
  if (type != 0) {
    if (groundSlamFx) {
      const glm::vec3 p = scaryCrow->gameObject().position();
      const float facing = static_cast<float>(scaryCrow->Facing());
      groundSlamFx->transform().setPosition({p.x + slashDamage.offset.x * facing, p.y, p.z});
      groundSlamFx->play();
    }
    if (CameraController* camera = CameraController::TryInstance()) {
      camera->ShakeCamera(0.5f, 1.0f, 10, 90, true);
    }
  }
  FireHitbox(*scaryCrow, slashDamage);
}

void ScaryCrowAnimator::ChargeCollider() {
  if (scaryCrow && scaryCrow->isActive) FireHitbox(*scaryCrow, chargeDamage);
}

void ScaryCrowAnimator::PlayChargingSound() {
  PlayClip(chargingSoundSfx);
}

void ScaryCrowAnimator::PlaySlashSound(int type) {
  PlayClip(type != 0 ? groundCrashSfx : swingSfx);
}

void ScaryCrowAnimator::EnableRotate() {
  if (scaryCrow) scaryCrow->rotateWhenAction = true;
}

void ScaryCrowAnimator::DisableRotate() {
  if (scaryCrow) scaryCrow->rotateWhenAction = false;
}

ScaryCrowIdleState::ScaryCrowIdleState(ScaryCrow* scaryCrow)
    : TimedIdleState(scaryCrow, kWaitMin, kWaitMax), scaryCrow(scaryCrow) {}

void ScaryCrowIdleState::WaitOver() {
  if (engine::Random::range(0, AttackLine::kRolls) < kChaseBelow) {
    scaryCrow->SwitchState(*scaryCrow->chaseState());
  } else {
    scaryCrow->SwitchState(*scaryCrow->attackState());
  }
}

void ScaryCrowIdleState::UpdatePhysic() {
  scaryCrow->moveAmount = 0;
  engine::Collider* target = scaryCrow->FirstTarget();
  if (!target || scaryCrow->isInteracting) return;
  if (ScaryCrow::kStandNear.Holds(scaryCrow->SquaredDistanceTo(*target))) {
    scaryCrow->SetVelocityX(0.0f);
    return;
  }
  scaryCrow->moveAmount = 1;
  scaryCrow->HandleLockTarget(target->transform(), 0.5f);
  scaryCrow->SetVelocityX(kWalkSpeed * static_cast<float>(scaryCrow->Facing()));
}

ScaryCrowChaseState::ScaryCrowChaseState(ScaryCrow* scaryCrow)
    : TimedChaseState(scaryCrow, kChaseMin, kChaseMax, ScaryCrow::kStrike), scaryCrow(scaryCrow) {}

void ScaryCrowChaseState::ChaseOver() {
  scaryCrow->SwitchState(*scaryCrow->attackState());
}

void ScaryCrowChaseState::UpdatePhysic() {
  engine::Collider* target = scaryCrow->FirstTarget();
  if (!target) return;
  scaryCrow->HandleLockTarget(target->transform(), 0.5f);
  scaryCrow->moveAmount = 2;
  scaryCrow->SetVelocityX(kRunSpeed * static_cast<float>(scaryCrow->Facing()));
}

ScaryCrowAttackState::ScaryCrowAttackState(ScaryCrow* scaryCrow)
    : BossAttackState(scaryCrow, scaryCrow->idleState()), scaryCrow(scaryCrow) {
  lockOnEnter = false;
  ScaryCrowAttackAction* single = &scaryCrow->single;
  ScaryCrowAttackAction* combo = &scaryCrow->combo;
  ScaryCrowChargeAction* charge = &scaryCrow->charge;
  plan.bands = {{ScaryCrow::kNear,
                 {AttackLine::Queue({single, charge}, 5.0f, 20, "combo1"),
                  AttackLine::Queue({combo, charge}, 6.0f, 40),
                  AttackLine::Queue({single, combo, charge}, 6.0f, 60, "combo2"),
                  AttackLine::Queue({combo, single, single}, 5.0f, AttackLine::kRolls, "combo3")}},
                {BossReach::Any(),
                 {AttackLine::Queue({charge, charge}, 6.0f, 50),
                  AttackLine::Switch(scaryCrow->chaseState())}}};
}

void ScaryCrowAttackState::EnterState() {
  scaryCrow->moveAmount = 0;
  BossAttackState::EnterState();
}

void ScaryCrowAttackState::UpdateLogic() {
  if (scaryCrow->rotateWhenAction) {
    if (engine::Collider* target = scaryCrow->FirstTarget()) {
      scaryCrow->HandleLockTarget(target->transform(), 0.5f);
    }
  }
  BossAttackState::UpdateLogic();
}

void ScaryCrowAttackState::Aim(engine::Collider& target) {
  scaryCrow->single.target = &target.transform();
  scaryCrow->combo.target = &target.transform();
  scaryCrow->charge.target = &target.transform();
}

ScaryCrowAttackAction::ScaryCrowAttackAction(ScaryCrow* scaryCrow, std::string animationName,
                                             float actionTime)
    : TimedAnimationAction(scaryCrow, std::move(animationName), actionTime, 0.0f),
      scaryCrow(scaryCrow) {}

void ScaryCrowAttackAction::OnActionEnter() {
  if (target) scaryCrow->HandleLockTarget(*target, 1.0f);
  TimedAnimationAction::OnActionEnter();
}

ScaryCrowChargeAction::ScaryCrowChargeAction(ScaryCrow* scaryCrow)
    : BossAction(scaryCrow), scaryCrow(scaryCrow) {}

void ScaryCrowChargeAction::OnActionEnter() {
  scaryCrow->PlayAction("RunAttack", 0.1f);
  state = 0;
  timer = 0.0f;
  // The same charge may run twice in a row: each run starts as a fresh one.
  dealDamageTimer = 0.0f;
}

void ScaryCrowChargeAction::UpdateLogic(float deltaTime) {
  timer += deltaTime;
  if (timer <= kAimUntil && target) scaryCrow->HandleLockTarget(*target, 0.5f);
  if (timer >= kDashFrom && state == 0) {
    scaryCrow->SetVelocityX(kDashSpeed * static_cast<float>(scaryCrow->Facing()));
    dealDamageTimer -= deltaTime;
    if (dealDamageTimer <= 0.0f) {
      if (scaryCrow->scaryCrowAnimator) scaryCrow->scaryCrowAnimator->ChargeCollider();
      dealDamageTimer = kHitEvery;
    }
  }
  if (timer >= kStopAt && state == 0) {
    if (target) scaryCrow->HandleLockTarget(*target, 1.0f);
    scaryCrow->SetVelocityX(0.0f);
    // Not interacting: the model may turn freely while the run winds down.
    scaryCrow->PlayAction("RunAttack_3", 0.1f, false);
    state = 1;
  }
  if (timer >= kEndAt && state == 1) {
    // Before the exit: the next action entered may be this same charge again.
    state = 2;
    ExitAction();
  }
}

ScaryCrow::ScaryCrow() {
  characterType = CharacterType::Boss;
  yawLeft = 270.0f;
  yawRight = 100.0f;
}

ScaryCrow::~ScaryCrow() = default;

void ScaryCrow::Initialize(BossFightArena* owner) {
  Boss::Initialize(owner);
  if (!idle_) {
    // The attack names the idle and the chase it goes back to: they come first.
    idle_ = std::make_unique<ScaryCrowIdleState>(this);
    chase_ = std::make_unique<ScaryCrowChaseState>(this);
    attack_ = std::make_unique<ScaryCrowAttackState>(this);
  }
  scaryCrowAnimator = static_cast<ScaryCrowAnimator*>(animatorHandle);
}

void ScaryCrow::AssembleParts(engine::Scene& scene, const engine::ContentRecord& data) {
  auto* handle = static_cast<ScaryCrowAnimator*>(animatorHandle);
  if (!handle) return;
  const engine::ContentRecord numbers = data.child("controller");
  const auto hitbox = [&](const char* key, BossHitbox& box) {
    if (numbers.has(key)) box = ReadHitbox(numbers.child(key), box);
  };
  hitbox("slashHitbox", handle->slashDamage);
  hitbox("thrustHitbox", handle->thrustDamage);
  hitbox("chargeHitbox", handle->chargeDamage);
  handle->swingSfx = template_content::Sound(numbers, "swingSfx");
  handle->groundCrashSfx = template_content::Sound(numbers, "groundCrashSfx");
  handle->chargingSoundSfx = template_content::Sound(numbers, "chargingSoundSfx");
  const engine::ContentRecord effects = data.child("effects");
  if (effects.has("groundSlam")) {
    handle->groundSlamFx = &BuildEffect(scene, transform(), "GroundSlamFX", {0.0f, 0.0f},
                                        engine::readParticles(effects, "groundSlam"));
  }
}

void ScaryCrow::Active() {
  SwitchState(*idle_);
  isActive = true;
}

void ScaryCrow::OnTakeDamage(DamageInfo info) {
  ReactToHit(info, {});
}

void ScaryCrow::Die(bool deactiveCharacter) {
  Boss::Die(deactiveCharacter);
  // A charge cut short by the fall must not carry the body on across the arena.
  SetVelocityX(0.0f);
  moveAmount = 0;
  startRoutine(IEDie());
}

void ScaryCrow::UpdateLogic() {
  if (animatorHandle) {
    animatorHandle->SetFloat("MoveAmount", static_cast<float>(moveAmount));
    if (animatorHandle->animator)
      isInteracting = animatorHandle->animator->getBool("IsInteracting");
  }
  if (!isInteracting) HandleRotate();
}

}  // namespace Battle
