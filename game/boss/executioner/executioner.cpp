#include "game/boss/executioner/executioner.hpp"

#include <string>

#include "engine/anim/animator.hpp"
#include "engine/anim/skeleton_figure.hpp"
#include "engine/assets/content_record.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_emitter.hpp"
#include "engine/render/particle_record.hpp"
#include "game/boss/boss_leap.hpp"
#include "game/character/combat.hpp"
#include "game/character/core.hpp"
#include "game/character/fighter_kit.hpp"
#include "game/character/i_damage.hpp"
#include "game/common/audio_manager.hpp"
#include "game/common/game_layers.hpp"
#include "game/weapon/template_content.hpp"
#include "match/flow/camera_controller.hpp"

namespace Battle {
namespace {

// The swooshes and the slam's crack play at this volume.
constexpr float kEffectVolume = 0.8f;

void PlayClip(const engine::AudioClip* clip) {
  if (!clip) return;
  if (AudioManager* audio = AudioManager::TryInstance()) {
    audio->PlayOneShot(clip, kEffectVolume, 0.0f, nullptr);
  }
}

int SenderId(const Boss& boss) {
  const Combat* combat = boss.core ? boss.core->combat : nullptr;
  return combat ? combat->getColliderInstanceID() : 0;
}

}  // namespace

void ExecutionerAxe::ThrowAxe(const DamageInfo& hit) {
  gameObject().setActive(true);
  if (coll) coll->setEnabled(true);
  damageInfo = hit;
}

void ExecutionerAxe::CatchAxe() {
  if (coll) coll->setEnabled(false);
  gameObject().setActive(false);
}

void ExecutionerAxe::onTriggerEnter(engine::Collider& other) {
  if (other.instanceId() == damageInfo.idSender) return;
  IDamage* receiver = other.gameObject().get<IDamage>();
  if (!receiver) return;
  receiver->TakeDamage(damageInfo);
}

void ExecutionerAnimator::Initialize(Controller* owner) {
  AnimatorHandle::Initialize(owner);
  executioner = static_cast<Executioner*>(owner);
  for (ExecutionerAxe* axe : axes) axe->CatchAxe();
  if (!animator) return;
  animator->onEvent("FlyUp", [this](const engine::AnimationEvent&) { FlyUp(); });
  animator->onEvent("ThrowAxes", [this](const engine::AnimationEvent&) { ThrowAxes(); });
  animator->onEvent("CatchAxes", [this](const engine::AnimationEvent&) { CatchAxes(); });
  animator->onEvent("ActiveAxe", [this](const engine::AnimationEvent&) { ActiveAxe(); });
  animator->onEvent("GroundSlash", [this](const engine::AnimationEvent&) { GroundSlash(); });
  animator->onEvent("GroundSlashWall",
                    [this](const engine::AnimationEvent&) { GroundSlashWall(); });
  animator->onEvent("Slash", [this](const engine::AnimationEvent&) { Slash(); });
  animator->onEvent("EnableRotate", [this](const engine::AnimationEvent&) { EnableRotate(); });
  animator->onEvent("DeactiveRotate", [this](const engine::AnimationEvent&) { DeactiveRotate(); });
}

void ExecutionerAnimator::ShowRealAxes(bool show) {
  if (auto* figure = gameObject().get<engine::SkeletonFigure>()) {
    figure->setSkin(show ? kArmedSkin : kThrownSkin);
  }
}

void ExecutionerAnimator::FlyUp() {
  PlayClip(flySwoosh);
}

// A fallen Executioner's clips throw and strike no more.
void ExecutionerAnimator::ThrowAxes() {
  if (!executioner || !executioner->isActive) return;
  ShowRealAxes(false);
  DamageInfo hit;
  hit.damage = executioner->stats.damage / 2;
  hit.idSender = SenderId(*executioner);
  hit.hitDirection = {static_cast<float>(executioner->Facing()), 0.0f};
  for (ExecutionerAxe* axe : axes) axe->ThrowAxe(hit);
}

void ExecutionerAnimator::CatchAxes() {
  ShowRealAxes(true);
  for (ExecutionerAxe* axe : axes) axe->CatchAxe();
}

void ExecutionerAnimator::ActiveAxe() {
  PlayClip(axeSwoosh);
}

void ExecutionerAnimator::GroundSlash() {
  if (!executioner || !executioner->isActive) return;
  if (CameraController* camera = CameraController::TryInstance()) {
    camera->ShakeCamera(0.5f, 1.0f, 10, 90, true);
  }
  PlayClip(iceExplosionSfx);
  if (groundSlamFX) {
    const glm::vec3 p = executioner->gameObject().position();
    const float facing = static_cast<float>(executioner->Facing());
    groundSlamFX->transform().setPosition({p.x + groundSlash.offset.x * facing, p.y, p.z});
    groundSlamFX->play();
  }
  FireHitbox(*executioner, groundSlash);
}

void ExecutionerAnimator::Slash() {
  if (executioner && executioner->isActive) FireHitbox(*executioner, slash);
}

void ExecutionerAnimator::EnableRotate() {
  if (executioner) executioner->rotateWhenAction = true;
}

void ExecutionerAnimator::DeactiveRotate() {
  if (executioner) executioner->rotateWhenAction = false;
}

ExecutionerIdleState::ExecutionerIdleState(Executioner* executioner)
    : TimedIdleState(executioner, kWaitMin, kWaitMax), executioner(executioner) {}

void ExecutionerIdleState::EnterState() {
  currentDirection = executioner->Facing();
  TimedIdleState::EnterState();
}

void ExecutionerIdleState::WaitOver() {
  executioner->SwitchState(*executioner->attackState());
}

void ExecutionerIdleState::UpdatePhysic() {
  executioner->moveAmount = 0.0f;
  engine::Collider* target = executioner->FirstTarget();
  if (!target) return;
  const float dx = target->gameObject().position().x - executioner->gameObject().position().x;
  const bool inFront = dx * static_cast<float>(executioner->Facing()) > 0.0f;
  // Close in front it keeps whatever velocity it has.
  if (Executioner::kClose.Holds(executioner->SquaredDistanceTo(*target)) && inFront) return;
  executioner->moveAmount = 1.0f;
  executioner->HandleLockTarget(target->transform(), 0.5f);
  executioner->SetVelocityX(kWalkSpeed * static_cast<float>(executioner->Facing()));
}

ExecutionerAttackState::ExecutionerAttackState(Executioner* executioner)
    : BossAttackState(executioner, executioner->idleState()), executioner(executioner) {
  // The walk of the idle goes on into the attack.
  standOnEnter = false;
  AIAction* combo = &executioner->combo;
  AIAction* axes = &executioner->throwAxe;
  AIAction* jump = &executioner->jumps[0];
  plan.bands = {{Executioner::kNear,
                 {AttackLine::Queue({combo, jump}, 4.0f, 30),
                  AttackLine::Queue({axes, combo, axes}, 5.0f, 71),
                  AttackLine::Queue({combo, axes, jump}, 5.0f)}},
                {BossReach::Any(), {AttackLine::Queue({jump, axes}, 4.0f)}}};
}

void ExecutionerAttackState::UpdateLogic() {
  if (executioner->rotateWhenAction) {
    if (engine::Collider* target = executioner->FirstTarget()) {
      executioner->HandleLockTarget(target->transform(), 1.0f);
    }
  }
  BossAttackState::UpdateLogic();
}

void ExecutionerAttackState::Aim(engine::Collider& target) {
  executioner->combo.target = &target.transform();
  executioner->throwAxe.target = &target.transform();
  aimed_ = &target.transform();
}

AIAction& ExecutionerAttackState::Queued(AIAction& planned) {
  if (&planned == &executioner->jumps[0]) return executioner->NextJump(aimed_);
  return planned;
}

ExecutionerComboAction::ExecutionerComboAction(Executioner* executioner, float timeDelay)
    : BossAction(executioner), executioner(executioner), timeDelay(timeDelay), timer(timeDelay) {}

void ExecutionerComboAction::OnActionEnter() {
  state = 0;
  // The same combo may be queued again: each run waits its own delay.
  timer = timeDelay;
}

void ExecutionerComboAction::UpdateLogic(float deltaTime) {
  timer -= deltaTime;
  if (state == 0) {
    if (target) {
      // An equal x differs in sign from either facing: it flips too. The model is not turned.
      const float side = target->position().x - executioner->gameObject().position().x;
      const bool sameSide = (side > 0.0f && executioner->Facing() == 1) ||
                            (side < 0.0f && executioner->Facing() == -1);
      if (!sameSide) executioner->Flip();
    }
    if (timer <= 0.0f) {
      executioner->PlayAction("Combo", 0.1f);
      timer = kComboTime;
      state = 1;
    }
    return;
  }
  if (state == 1 && timer <= 0.0f) {
    state = 2;
    ExitAction();
  }
}

ThrowAxeAction::ThrowAxeAction(Executioner* executioner)
    : BossAction(executioner), executioner(executioner) {}

void ThrowAxeAction::OnActionEnter() {
  if (target) {
    const float tx = target->position().x;
    const float x = executioner->gameObject().position().x;
    if ((tx < x && executioner->Facing() == 1) || (tx > x && executioner->Facing() == -1)) {
      executioner->Flip();
    }
  }
  executioner->PlayAction("ThrowAxes", 0.1f);
  actionTimer = kThrowTime;
}

void ThrowAxeAction::UpdateLogic(float deltaTime) {
  actionTimer -= deltaTime;
  if (actionTimer <= 0.0f) ExitAction();
}

JumpingAttackAction::JumpingAttackAction(Executioner* executioner)
    : BossAction(executioner), executioner(executioner) {}

void JumpingAttackAction::Arm(const engine::Transform* on, float timeDelayAction) {
  target = on;
  timer = timeDelayAction;
  originY = executioner->gameObject().position().y;
}

void JumpingAttackAction::OnActionEnter() {
  state = 0;
}

void JumpingAttackAction::UpdateLogic(float deltaTime) {
  timer -= deltaTime;
  if (state == 0 && timer <= 0.0f) {
    state = 1;
    if (executioner->core) executioner->core->Pause();
    executioner->PlayAction("JumpingAttack", 0.1f);
    const glm::vec3 p = executioner->gameObject().position();
    const float facing = static_cast<float>(executioner->Facing());
    if (executioner->leap) {
      executioner->leap->Start({.to = {p.x + facing * kRiseAhead, p.y + kRiseHeight, p.z},
                                .seconds = kRiseTime,
                                .ease = engine::Ease::OutQuart,
                                .delay = kRiseDelay},
                               [this] { Fall(); });
    }
    return;
  }
  if (state == 2 && timer <= 0.0f) {
    state = 3;
    ExitAction();
  }
}

void JumpingAttackAction::Fall() {
  if (target) executioner->HandleLockTarget(*target, 1.0f);
  const float landing = target ? executioner->LandingBeside(*target, kLandShort)
                               : executioner->ClampToLimits(executioner->gameObject().position().x);
  if (AudioManager* audio = AudioManager::TryInstance()) {
    audio->PlayOneShot("DropDown", 1.0f, 0.0f, nullptr);
  }
  executioner->leap->Start(
      {.to = {landing, originY, 0.0f}, .seconds = kFallTime, .ease = engine::Ease::InQuart},
      [this] { Land(); });
}

void JumpingAttackAction::Land() {
  // A boss that fell in the air comes down, but neither slams over its fall nor moves again.
  if (!executioner->isActive) return;
  executioner->PlayAction("AttackLanding", 0.1f);
  if (executioner->core) executioner->core->Resume();
  timer = kAfterLanding;
  state = 2;
}

void JumpingAttackAction::OnPause() {
  if (executioner->leap) executioner->leap->Pause();
}

void JumpingAttackAction::OnResume() {
  if (executioner->leap) executioner->leap->Play();
  if (!executioner->core) return;
  if (state >= 2) {
    executioner->core->Resume();
  } else {
    executioner->core->Pause();
  }
}

Executioner::Executioner() {
  characterType = CharacterType::Boss;
  yawLeft = 270.0f;
  yawRight = 90.0f;
}

Executioner::~Executioner() = default;

void Executioner::Initialize(BossFightArena* owner) {
  Boss::Initialize(owner);
  if (!idle_) {
    // The attack names the idle it goes back to: it comes first.
    idle_ = std::make_unique<ExecutionerIdleState>(this);
    attack_ = std::make_unique<ExecutionerAttackState>(this);
  }
  executionerAnimator = static_cast<ExecutionerAnimator*>(animatorHandle);
}

void Executioner::AssembleParts(engine::Scene& scene, const engine::ContentRecord& data) {
  if (!leap) leap = &gameObject().add<BossLeap>();
  auto* handle = static_cast<ExecutionerAnimator*>(animatorHandle);
  if (!handle) return;
  const engine::ContentRecord numbers = data.child("controller");
  if (numbers.has("groundSlashHitbox")) {
    handle->groundSlash = ReadHitbox(numbers.child("groundSlashHitbox"), handle->groundSlash);
  }
  if (numbers.has("slashHitbox")) {
    handle->slash = ReadHitbox(numbers.child("slashHitbox"), handle->slash);
  }
  handle->iceExplosionSfx = template_content::Sound(numbers, "iceExplosionSfx");
  handle->axeSwoosh = template_content::Sound(numbers, "axeSwoosh");
  handle->flySwoosh = template_content::Sound(numbers, "flySwoosh");
  const engine::ContentRecord effects = data.child("effects");
  if (effects.has("groundSlam")) {
    handle->groundSlamFX = &BuildEffect(scene, transform(), "GroundSlamFX", {0.0f, 0.0f},
                                        engine::readParticles(effects, "groundSlam"));
  }
  auto* figure = handle->gameObject().get<engine::SkeletonFigure>();
  for (const engine::ContentRecord& entry : data.child("model").list("axes")) {
    const std::string bone = entry.text("bone", "");
    engine::Transform* anchor = figure ? figure->boneAnchor(bone) : nullptr;
    if (!anchor) {
      engine::logError("boss " + gameObject().name() + ": no bone '" + bone +
                       "' to carry a thrown axe; the axe is left out");
      continue;
    }
    engine::GameObject& o = scene.create("ThrownAxe", anchor);
    o.layer = GameLayers::Index(GameLayers::kProjectile);
    auto& axe = o.add<ExecutionerAxe>();
    axe.coll = &o.add<engine::BoxCollider>(
        engine::BoxShape{.size = entry.vec2("size", {0.8f, 0.8f}), .isTrigger = true});
    handle->axes.push_back(&axe);
  }
}

void Executioner::Active() {
  isActive = true;
  SwitchState(*idle_);
}

void Executioner::OnTakeDamage(DamageInfo info) {
  ReactToHit(info, {});
}

void Executioner::Die(bool deactiveCharacter) {
  Boss::Die(deactiveCharacter);
  // Axes still out would hurt for a fallen boss, and a walk would carry it on.
  if (executionerAnimator) executionerAnimator->CatchAxes();
  SetVelocityX(0.0f);
  moveAmount = 0.0f;
  startRoutine(IEDie());
}

void Executioner::UpdateLogic() {
  if (animatorHandle) {
    if (animatorHandle->animator)
      isInteracting = animatorHandle->animator->getBool("IsInteracting");
    animatorHandle->SetFloat("MoveAmount", moveAmount);
  }
}

JumpingAttackAction& Executioner::NextJump(const engine::Transform* target) {
  JumpingAttackAction& jump = jumps[nextJump_];
  nextJump_ = (nextJump_ + 1) % jumps.size();
  jump.Arm(target, 0.0f);
  return jump;
}

}  // namespace Battle
