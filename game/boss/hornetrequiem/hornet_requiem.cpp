#include "game/boss/hornetrequiem/hornet_requiem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/anim/easing.hpp"
#include "engine/assets/content_record.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_emitter.hpp"
#include "engine/render/particle_record.hpp"
#include "game/boss/boss_leap.hpp"
#include "game/character/collision_senses.hpp"
#include "game/character/core.hpp"
#include "game/character/fighter_kit.hpp"
#include "game/character/movement.hpp"
#include "game/common/audio_manager.hpp"
#include "game/weapon/template_content.hpp"

namespace Battle {
namespace {

void PlaySound(const engine::AudioClip* clip, float volume = 1.0f) {
  if (AudioManager* audio = AudioManager::TryInstance()) {
    audio->PlayOneShot(clip, volume, 0.0f, nullptr);
  }
}

void Play(engine::ParticleEmitter* effect) {
  if (effect) effect->play();
}

void Stop(engine::ParticleEmitter* effect) {
  if (effect) effect->stop();
}

// An effect of the hornet's, still until its event plays it, `offset` from the boss's feet.
engine::ParticleEmitter* AddEffect(engine::Scene& scene, engine::Transform& parent,
                                   const engine::ContentRecord& effects, const char* key,
                                   const char* name, glm::vec2 offset) {
  if (!effects.has(key)) return nullptr;
  return &BuildEffect(scene, parent, name, offset, engine::readParticles(effects, key));
}

}  // namespace

void HornetRequiemAnimator::Initialize(Controller* owner) {
  AnimatorHandle::Initialize(owner);
  hornetRequiem = static_cast<HornetRequiem*>(owner);
  if (!animator) return;
  animator->onEvent("Slash", [this](const engine::AnimationEvent&) { Slash(); });
  animator->onEvent("CircleSlash", [this](const engine::AnimationEvent&) { CircleSlash(); });
  animator->onEvent("GroundSlam", [this](const engine::AnimationEvent&) { GroundSlam(); });
  animator->onEvent("Explosion", [this](const engine::AnimationEvent&) { Explosion(); });
  animator->onEvent("FlyUp", [this](const engine::AnimationEvent&) { FlyUp(); });
  animator->onEvent("Dash", [this](const engine::AnimationEvent&) { Dash(); });
  animator->onEvent("EnableTrail", [this](const engine::AnimationEvent&) { EnableTrail(); });
  animator->onEvent("DisableTrail", [this](const engine::AnimationEvent&) { DisableTrail(); });
  animator->onEvent("EnableRotate", [this](const engine::AnimationEvent&) { EnableRotate(); });
  animator->onEvent("DeactiveRotate", [this](const engine::AnimationEvent&) { DeactiveRotate(); });
}

void HornetRequiemAnimator::ResetAnimator() {
  Stop(trails);
}

void HornetRequiemAnimator::Slash() {
  if (!hornetRequiem || !hornetRequiem->isActive) return;
  PlaySound(swordSwing);
  FireHitbox(*hornetRequiem, slash);
}

void HornetRequiemAnimator::CircleSlash() {
  if (!hornetRequiem || !hornetRequiem->isActive) return;
  Play(slashFX);
  PlaySound(swordSwing);
  FireHitbox(*hornetRequiem, circleSlash);
}

void HornetRequiemAnimator::GroundSlam() {
  if (!hornetRequiem || !hornetRequiem->isActive) return;
  Play(chargeExlosionFX);
  Play(groundSlamFX);
  PlaySound(groundCrash);
  FireHitbox(*hornetRequiem, groundSlam);
  invoke("Explosion", kExplosionDelay, [this] { Explosion(); });
}

void HornetRequiemAnimator::Explosion() {
  if (!hornetRequiem) return;
  if (AudioManager* audio = AudioManager::TryInstance()) {
    audio->PlayOneShot(kExplosionSound, 1.0f, 0.0f, nullptr);
  }
  Stop(chargeExlosionFX);
  Play(explosionFX);
  FireHitbox(*hornetRequiem, explosion);
}

void HornetRequiemAnimator::FlyUp() {
  PlaySound(flySound, kFlyVolume);
}

void HornetRequiemAnimator::Dash() {
  PlaySound(dashSound);
}

void HornetRequiemAnimator::EnableTrail() {
  Play(trails);
}

void HornetRequiemAnimator::DisableTrail() {
  Stop(trails);
}

void HornetRequiemAnimator::EnableRotate() {
  if (hornetRequiem) hornetRequiem->rotateWhenAction = true;
}

void HornetRequiemAnimator::DeactiveRotate() {
  if (hornetRequiem) hornetRequiem->rotateWhenAction = false;
}

HornetRequiemIdleState::HornetRequiemIdleState(HornetRequiem* hornetRequiem)
    : TimedIdleState(hornetRequiem, kIdleMin, kIdleMax), hornetRequiem(hornetRequiem) {}

void HornetRequiemIdleState::UpdateLogic() {
  timer -= static_cast<float>(engine::Time::deltaTime());
  // Kept on purpose: with nobody in sight it waits here, however long.
  engine::Collider* target = hornetRequiem->FirstTarget();
  if (!target) return;
  hornetRequiem->HandleLockTarget(target->transform(), 0.5f);
  if (timer <= 0.0f) WaitOver();
}

void HornetRequiemIdleState::WaitOver() {
  if (engine::Random::range(0, AttackLine::kRolls) < kAttackBelow) {
    hornetRequiem->SwitchState(*hornetRequiem->attackState());
  } else {
    hornetRequiem->SwitchState(*hornetRequiem->chaseState());
  }
}

HornetRequiemChaseState::HornetRequiemChaseState(HornetRequiem* hornetRequiem)
    : TimedChaseState(hornetRequiem, kChaseMin, kChaseMax, HornetRequiem::kStrike),
      hornetRequiem(hornetRequiem) {}

void HornetRequiemChaseState::ChaseOver() {
  hornetRequiem->SwitchState(*hornetRequiem->attackState());
}

void HornetRequiemChaseState::UpdatePhysic() {
  engine::Collider* target = hornetRequiem->FirstTarget();
  if (!target) return;
  hornetRequiem->HandleLockTarget(target->transform(), 0.5f);
  if (HornetRequiem::kStrike.Holds(hornetRequiem->SquaredDistanceTo(*target))) {
    hornetRequiem->moveAmount = 0.0f;
    hornetRequiem->SetVelocityX(0.0f);
    return;
  }
  hornetRequiem->moveAmount = 1.0f;
  hornetRequiem->SetVelocityX(kRunSpeed * static_cast<float>(hornetRequiem->Facing()));
}

HornetRequiemAttackState::HornetRequiemAttackState(HornetRequiem* hornetRequiem)
    : BossAttackState(hornetRequiem, hornetRequiem->idleState()), hornetRequiem(hornetRequiem) {
  AIAction* combo = &hornetRequiem->combo;
  AIAction* fly = &hornetRequiem->fly;
  AIAction* dash = &hornetRequiem->dash;
  plan.bands = {
      {kNear,
       {AttackLine::Queue({combo, dash, fly}, 11.0f, 30), AttackLine::Queue({fly, dash}, 8.0f, 60),
        AttackLine::Queue({dash, combo, dash, dash}, 13.0f)}},
      {BossReach::Any(),
       {AttackLine::Queue({fly, dash, combo}, 12.0f, 31),
        AttackLine::Queue({dash, combo}, 8.0f, 61), AttackLine::Queue({fly, dash}, 8.0f)}}};
}

void HornetRequiemAttackState::EnterState() {
  hornetRequiem->moveAmount = 0.0f;
  BossAttackState::EnterState();
}

void HornetRequiemAttackState::UpdateLogic() {
  timer -= static_cast<float>(engine::Time::deltaTime());
  if (hornetRequiem->rotateWhenAction) {
    if (engine::Collider* target = hornetRequiem->FirstTarget()) {
      hornetRequiem->HandleLockTarget(target->transform(), 1.0f);
    }
  }
  if (timer <= 0.0f) hornetRequiem->SwitchState(*hornetRequiem->idleState());
}

void HornetRequiemAttackState::Aim(engine::Collider& target) {
  hornetRequiem->combo.target = &target.transform();
  hornetRequiem->fly.target = &target.transform();
  hornetRequiem->dash.target = &target.transform();
}

HRComboAction::HRComboAction(HornetRequiem* hornetRequiem, const engine::Transform* target,
                             float duration)
    : TimedAnimationAction(hornetRequiem, "Combo", duration),
      hornetRequiem(hornetRequiem),
      target(target) {}

void HRComboAction::OnActionEnter() {
  if (target) hornetRequiem->HandleLockTarget(*target, 1.0f);
  TimedAnimationAction::OnActionEnter();
}

HRFlyAttackAction::HRFlyAttackAction(HornetRequiem* hornetRequiem, const engine::Transform* target)
    : AIAction(hornetRequiem), hornetRequiem(hornetRequiem), target(target) {}

void HRFlyAttackAction::OnActionEnter() {
  timer = 0.0f;
  state = 0;
  originY = hornetRequiem->transform().position().y;
  hornetRequiem->PlayAction("StartFly", 0.1f);
  hornetRequiem->DisableGravity();
}

void HRFlyAttackAction::UpdateLogic(float deltaTime) {
  timer += deltaTime;
  BossLeap* leap = hornetRequiem->leap();
  const glm::vec3 at = hornetRequiem->transform().position();
  if (state == 0) {
    if (target) hornetRequiem->HandleLockTarget(*target, 0.5f);
    if (timer < kRiseAt) return;
    if (leap) {
      leap->Start({.to = {at.x, originY + kRiseHeight, at.z},
                   .seconds = kRiseTime,
                   .ease = engine::Ease::OutCubic,
                   .axes = BossLeap::Axes::OnlyY});
    }
    state = 1;
  }
  if (state == 1) {
    if (target) hornetRequiem->HandleLockTarget(*target, 0.5f);
    if (timer < kAimAt) return;
    if (target) hornetRequiem->HandleLockTarget(*target, 1.0f);
    hornetRequiem->PlayAction("JumpAttack1", 0.1f);
    state = 2;
  }
  if (state == 2) {
    if (timer < kDiveAt) return;
    // Kept on purpose: the dive ends at the height the attack began at, not on the floor.
    const float landing = target ? hornetRequiem->LandingBeside(*target, kLandingGap) : at.x;
    if (leap) {
      leap->Start(
          {.to = {landing, originY, 0.0f}, .seconds = kDiveTime, .ease = engine::Ease::InExpo});
    }
    state = 3;
  }
  if (state == 3) {
    if (timer < kSecondAt) return;
    hornetRequiem->PlayAction("JumpAttack2", 0.1f);
    state = 4;
  }
  if (state == 4) {
    if (timer < kThirdAt) return;
    hornetRequiem->PlayAction("JumpAttack3", 0.1f);
    state = 5;
  }
  if (state == 5 && timer >= kEndAt) ExitAction();
}

void HRFlyAttackAction::ExitAction() {
  hornetRequiem->EnableGravity();
  if (BossLeap* leap = hornetRequiem->leap()) leap->Stop();
  FinishInQueue();
}

void HRFlyAttackAction::OnPause() {
  if (BossLeap* leap = hornetRequiem->leap()) leap->Pause();
}

void HRFlyAttackAction::OnResume() {
  if (BossLeap* leap = hornetRequiem->leap()) leap->Play();
}

HRTeleportAttackAction::HRTeleportAttackAction(HornetRequiem* hornetRequiem,
                                               const engine::Transform* target)
    : AIAction(hornetRequiem), hornetRequiem(hornetRequiem), target(target) {}

float HRTeleportAttackAction::SlideTime(float distance) {
  return std::clamp(std::fabs(distance) / kStreakSpeed, kSlideMin, kSlideMax);
}

void HRTeleportAttackAction::OnActionEnter() {
  timer = 0.0f;
  state = 0;
  hornetRequiem->PlayAction("Dash", 0.1f);
}

void HRTeleportAttackAction::UpdateLogic(float deltaTime) {
  timer += deltaTime;
  if (state == 0) {
    if (target) hornetRequiem->HandleLockTarget(*target, 0.5f);
    if (timer < kStreakAt) return;
    state = 1;
    if (target) hornetRequiem->HandleLockTarget(*target, 1.0f);
  }
  if (state == 1) {
    if (timer < kCloseAt) return;
    state = 2;
  }
  if (state == 2) {
    hornetRequiem->SetVelocityX(0.0f);
    const float x = hornetRequiem->transform().position().x;
    const float tx = target ? target->position().x : x;
    const float landing = target ? hornetRequiem->LandingBeside(*target, kLandingGap) : x;
    if (BossLeap* leap = hornetRequiem->leap()) {
      leap->Start({.to = {landing, 0.0f, 0.0f},
                   .seconds = SlideTime(tx - x),
                   .axes = BossLeap::Axes::OnlyX},
                  [this] {
                    if (target) hornetRequiem->HandleLockTarget(*target, 1.0f);
                    hornetRequiem->PlayAction("Slash", 0.1f);
                  });
    }
    state = 3;
  }
  if (timer > kEndAfter) ExitAction();
}

void HRTeleportAttackAction::UpdatePhysic(float /*fixedDeltaTime*/) {
  if (state != 1) return;
  hornetRequiem->SetVelocityX(kStreakSpeed * static_cast<float>(hornetRequiem->Facing()));
  const Core* core = hornetRequiem->core;
  if (core && core->collisionSenses && core->collisionSenses->IsTouchWall()) {
    hornetRequiem->Flip();
    hornetRequiem->TurnModel(1.0f);
  }
}

void HRTeleportAttackAction::ExitAction() {
  if (BossLeap* leap = hornetRequiem->leap()) leap->Stop();
  FinishInQueue();
}

void HRTeleportAttackAction::OnPause() {
  if (BossLeap* leap = hornetRequiem->leap()) leap->Pause();
}

void HRTeleportAttackAction::OnResume() {
  if (BossLeap* leap = hornetRequiem->leap()) leap->Play();
}

HornetRequiem::HornetRequiem() {
  characterType = CharacterType::Boss;
}

HornetRequiem::~HornetRequiem() = default;

HornetRequiemAnimator* HornetRequiem::hornetAnimator() const {
  return static_cast<HornetRequiemAnimator*>(animatorHandle);
}

void HornetRequiem::Initialize(BossFightArena* owner) {
  Boss::Initialize(owner);
  if (!idle_) {
    // The attack names the idle and the chase it goes back to: they come first.
    idle_ = std::make_unique<HornetRequiemIdleState>(this);
    chase_ = std::make_unique<HornetRequiemChaseState>(this);
    attack_ = std::make_unique<HornetRequiemAttackState>(this);
    if (core && core->movement && core->movement->rb) {
      gravityScale_ = core->movement->rb->gravityScale();
    }
  }
  if (animatorHandle) animatorHandle->ResetAnimator();
}

void HornetRequiem::AssembleParts(engine::Scene& scene, const engine::ContentRecord& data) {
  leap_ = &gameObject().add<BossLeap>();
  HornetRequiemAnimator* handle = hornetAnimator();
  if (!handle) return;
  const engine::ContentRecord numbers = data.child("controller");
  const auto hitbox = [&numbers](const char* key, const BossHitbox& base) {
    return numbers.has(key) ? ReadHitbox(numbers.child(key), base) : base;
  };
  handle->slash = hitbox("slashHitbox", handle->slash);
  handle->circleSlash = hitbox("circleSlashHitbox", handle->circleSlash);
  handle->groundSlam = hitbox("groundSlamHitbox", handle->groundSlam);
  handle->explosion = hitbox("explosionHitbox", handle->explosion);
  const engine::ContentRecord sounds = numbers.child("sounds");
  handle->groundCrash = template_content::Sound(sounds, "groundCrash");
  handle->swordSwing = template_content::Sound(sounds, "swordSwing");
  handle->dashSound = template_content::Sound(sounds, "dash");
  handle->flySound = template_content::Sound(sounds, "fly");
  const engine::ContentRecord effects = data.child("effects");
  engine::Transform& root = transform();
  handle->trails = AddEffect(scene, root, effects, "swordTrail", "SwordTrail",
                             numbers.vec2("swordTrailOffset", {1.0f, 1.4f}));
  handle->slashFX = AddEffect(scene, root, effects, "slash", "SlashFX", handle->circleSlash.offset);
  handle->groundSlamFX =
      AddEffect(scene, root, effects, "groundSlam", "GroundSlamFX", handle->groundSlam.offset);
  handle->chargeExlosionFX =
      AddEffect(scene, root, effects, "charge", "ChargeFX", handle->explosion.offset);
  handle->explosionFX =
      AddEffect(scene, root, effects, "blast", "BlastFX", handle->explosion.offset);
  if (root.parent()) {
    trail = AddEffect(scene, *root.parent(), effects, "trail", "HornetTrail", {0.0f, 0.0f});
  }
}

void HornetRequiem::Active() {
  isActive = true;
  SwitchState(*idle_);
}

void HornetRequiem::OnTakeDamage(DamageInfo info) {
  // "Die" comes after the death has emptied the queue, so no action's clip can replace it.
  ReactToHit(info, {.dieClipFirst = false, .dieInteracting = false, .hitClip = false});
}

void HornetRequiem::Die(bool deactiveCharacter) {
  Boss::Die(deactiveCharacter);
  moveAmount = 0.0f;
  SetVelocityX(0.0f);
  startRoutine(IEDie());
}

void HornetRequiem::UpdateLogic() {
  if (animatorHandle && animatorHandle->animator) {
    isInteracting = animatorHandle->animator->getBool("IsInteracting");
  }
  if (animatorHandle) animatorHandle->SetFloat("MoveAmount", moveAmount);
  if (trail) {
    trail->transform().setPosition(transform().position() + glm::vec3(0.0f, kTrailHeight, 0.0f));
  }
}

void HornetRequiem::DisableGravity() {
  if (core && core->movement && core->movement->rb) core->movement->rb->setGravityScale(0.0f);
}

void HornetRequiem::EnableGravity() {
  if (core && core->movement && core->movement->rb) {
    core->movement->rb->setGravityScale(gravityScale_);
  }
}

}  // namespace Battle
