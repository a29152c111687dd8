#include "game/boss/greenmecha/green_mecha.hpp"

#include <glm/geometric.hpp>

#include "engine/anim/animator.hpp"
#include "engine/assets/content_record.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_emitter.hpp"
#include "engine/render/particle_record.hpp"
#include "game/boss/boss_shot.hpp"
#include "game/boss/ground_spikes.hpp"
#include "game/boss/ground_spikes_template.hpp"
#include "game/character/fighter_kit.hpp"
#include "game/common/audio_manager.hpp"
#include "game/projectile/rocket.hpp"
#include "game/weapon/template_content.hpp"
#include "match/flow/camera_controller.hpp"

namespace Battle {
namespace {

// A footstep or a punch jolts the camera a little, a slam or the spikes a lot.
void ShakeLight() {
  if (CameraController* camera = CameraController::TryInstance()) {
    camera->ShakeCamera(0.25f, 0.5f, 5, 90, true);
  }
}

void ShakeHeavy() {
  if (CameraController* camera = CameraController::TryInstance()) {
    camera->ShakeCamera(0.5f, 1.0f, 10, 90, true);
  }
}

void PlaySound(const engine::AudioClip* clip) {
  if (AudioManager* audio = AudioManager::TryInstance()) {
    audio->PlayOneShot(clip, GreenMechaAnimator::kVolume, 0.0f, nullptr);
  }
}

void Play(engine::ParticleEmitter* effect) {
  if (effect) effect->play();
}

// The hit the mecha's rockets and spikes carry: its damage (divided), its hit collider as the
// sender, its own kind, no stun, no sound, no owner.
DamageInfo MechaHit(const GreenMecha& mecha, int damageDivisor, glm::vec2 direction) {
  DamageInfo hit = BossShotHit(mecha, damageDivisor);
  hit.hitDirection = direction;
  hit.characterType = mecha.characterType;
  return hit;
}

}  // namespace

void GreenMechaAnimator::Initialize(Controller* owner) {
  AnimatorHandle::Initialize(owner);
  greenMecha = static_cast<GreenMecha*>(owner);
  if (!animator) return;
  animator->onEvent("Punch", [this](const engine::AnimationEvent& e) { Punch(e.intArg); });
  animator->onEvent("GroundSlam", [this](const engine::AnimationEvent&) { GroundSlam(); });
  animator->onEvent("ActiveGroundSpikes",
                    [this](const engine::AnimationEvent&) { ActiveGroundSpikes(); });
  animator->onEvent("DeployRocket",
                    [this](const engine::AnimationEvent& e) { DeployRocket(e.intArg); });
  animator->onEvent("FootStep", [this](const engine::AnimationEvent& e) { FootStep(e.intArg); });
  animator->onEvent("EnableMoveOnAnimator",
                    [this](const engine::AnimationEvent&) { EnableMoveOnAnimator(); });
  animator->onEvent("DisableMoveOnAnimator",
                    [this](const engine::AnimationEvent&) { DisableMoveOnAnimator(); });
  animator->setRootMotionHandler([this](float) { MoveByAnimation(); });
}

void GreenMechaAnimator::MoveByAnimation() {
  // A fallen mecha walks no more, whatever its last clip had switched on.
  if (!moveAnimator || !greenMecha || !greenMecha->isActive) return;
  greenMecha->SetVelocityX(kAnimatorWalkSpeed * static_cast<float>(greenMecha->Facing()));
}

void GreenMechaAnimator::DisableMoveOnAnimator() {
  if (moveAnimator && greenMecha) greenMecha->SetVelocityX(0.0f);
  moveAnimator = false;
}

void GreenMechaAnimator::Punch(int /*hand*/) {
  if (!greenMecha || !greenMecha->isActive) return;
  Play(handFX);
  ShakeLight();
  PlaySound(punchSfx);
  FireHitbox(*greenMecha, slashHitbox);
}

void GreenMechaAnimator::GroundSlam() {
  if (!greenMecha || !greenMecha->isActive) return;
  Play(groundSlamFX);
  ShakeHeavy();
  PlaySound(explosionSlamSfx);
  FireHitbox(*greenMecha, groundSlamHitbox);
}

void GreenMechaAnimator::ActiveGroundSpikes() {
  if (!greenMecha || !greenMecha->isActive) return;
  ShakeHeavy();
  PlaySound(explosionSlamSfx);
  if (!groundSpikes) return;
  const int facing = greenMecha->Facing();
  groundSpikes->PlaceAt(greenMecha->transform().position(), facing);
  groundSpikes->Active(MechaHit(*greenMecha, 1, {static_cast<float>(facing), 1.0f}));
}

Rocket* GreenMechaAnimator::DeployRocket(int index) {
  if (!greenMecha || !greenMecha->isActive) return nullptr;
  if (index < 0 || index >= static_cast<int>(rocketPos.size())) {
    engine::logError("boss " + greenMecha->gameObject().name() + ": no rocket pod " +
                     std::to_string(index) + " to launch from (it has " +
                     std::to_string(rocketPos.size()) + ")");
    return nullptr;
  }
  const engine::Transform& pod = *rocketPos[static_cast<std::size_t>(index)];
  // The pod's up vector as the model shows it, mirrored with the facing.
  const glm::vec3 up = pod.transformPoint({0.0f, 1.0f, 0.0f}) - pod.position();
  const glm::vec2 direction =
      glm::dot(up, up) > 0.0f ? glm::normalize(glm::vec2(up)) : glm::vec2(0.0f, 1.0f);
  Projectile* shot = FireBossShot(*greenMecha, {.projectileTemplate = rocketTemplate,
                                                .from = pod.position(),
                                                .direction = direction,
                                                .hit = MechaHit(*greenMecha, 2, {0.0f, 0.0f}),
                                                .pooled = false});
  if (AudioManager* audio = AudioManager::TryInstance()) {
    if (index == 0) audio->PlayOneShot(kLaunchSound, kVolume, kLaunchSoundDelay, nullptr);
  }
  PlaySound(rocketDeploySfx);
  return dynamic_cast<Rocket*>(shot);
}

void GreenMechaAnimator::FootStep(int index) {
  if (!greenMecha || !greenMecha->isActive) return;
  ShakeLight();
  if (index < 0 || index >= static_cast<int>(footStepSfx.size())) {
    engine::logError("boss " + greenMecha->gameObject().name() + ": no footstep sound " +
                     std::to_string(index) + " (it has " + std::to_string(footStepSfx.size()) +
                     ")");
    return;
  }
  PlaySound(footStepSfx[static_cast<std::size_t>(index)]);
}

GreenMechaIdleState::GreenMechaIdleState(GreenMecha* greenMecha)
    : TimedIdleState(greenMecha, 0.0f, 0.0f), greenMecha(greenMecha) {}

void GreenMechaIdleState::WaitOver() {
  if (engine::Random::range(0, AttackLine::kRolls) < GreenMecha::kIdleAttackBelow) {
    greenMecha->SwitchState(*greenMecha->attackState());
  } else {
    greenMecha->SwitchState(*greenMecha->chaseState());
  }
}

void GreenMechaIdleState::UpdatePhysic() {
  greenMecha->moveAmount = 0.0f;
  if (engine::Collider* target = greenMecha->FirstTarget()) greenMecha->WalkUpTo(*target);
}

GreenMechaChaseState::GreenMechaChaseState(GreenMecha* greenMecha)
    : TimedChaseState(greenMecha, kChaseMin, kChaseMax, BossReach::NearerThan(3.0f)),
      greenMecha(greenMecha) {}

void GreenMechaChaseState::ChaseOver() {
  greenMecha->SwitchState(*greenMecha->attackState());
}

void GreenMechaChaseState::UpdatePhysic() {
  if (engine::Collider* target = greenMecha->FirstTarget()) greenMecha->WalkUpTo(*target);
}

GreenMechaAttackState::GreenMechaAttackState(GreenMecha* greenMecha)
    : BossAttackState(greenMecha, greenMecha->idleState()), greenMecha(greenMecha) {
  GroundSpikeAction* spikes = &greenMecha->spikes;
  plan.bands = {{kNear,
                 {AttackLine::Queue({&greenMecha->punches, spikes}, kRecoverNear, kBlowsBelow),
                  AttackLine::Queue({&greenMecha->rockets, spikes}, kRecoverNear)}},
                {BossReach::Any(),
                 {AttackLine::Queue({&greenMecha->rockets}, kRecoverFar, kRocketsBelow),
                  AttackLine::Switch(greenMecha->chaseState())}}};
}

void GreenMechaAttackState::EnterState() {
  greenMecha->moveAmount = 0.0f;
  BossAttackState::EnterState();
}

void GreenMechaAttackState::Aim(engine::Collider& target) {
  greenMecha->spikes.target = &target.transform();
}

GreenMechaAttackAction::GreenMechaAttackAction(GreenMecha* greenMecha, std::string animationName,
                                               float duration)
    : TimedAnimationAction(greenMecha, std::move(animationName), duration),
      greenMecha(greenMecha) {}

GroundSpikeAction::GroundSpikeAction(GreenMecha* greenMecha, const engine::Transform* target)
    : AIAction(greenMecha), greenMecha(greenMecha), target(target) {}

void GroundSpikeAction::OnActionEnter() {
  timer = 0.0f;
  state = 0;
  greenMecha->PlayAction("Raise", 0.1f);
}

void GroundSpikeAction::UpdateLogic(float deltaTime) {
  timer += deltaTime;
  if (state == 0) {
    if (timer <= kAimUntil && target) greenMecha->HandleLockTarget(*target, 1.0f);
    if (timer >= kThrowAt) {
      greenMecha->PlayAction("Throw", 0.1f);
      state = 1;
    }
  } else if (state == 1 && timer >= kEndAt) {
    state = 2;
    ExitAction();
  }
}

GreenMecha::GreenMecha() {
  characterType = CharacterType::Boss;
}

GreenMecha::~GreenMecha() = default;

GreenMechaAnimator* GreenMecha::mechaAnimator() const {
  return static_cast<GreenMechaAnimator*>(animatorHandle);
}

void GreenMecha::Initialize(BossFightArena* owner) {
  Boss::Initialize(owner);
  if (AudioManager* audio = AudioManager::TryInstance()) {
    audio->PlayAmbience(kAmbience, kAmbienceVolume, true);
  }
  if (!idle_) {
    // The attack names the idle and the chase it goes back to: they come first.
    idle_ = std::make_unique<GreenMechaIdleState>(this);
    chase_ = std::make_unique<GreenMechaChaseState>(this);
    attack_ = std::make_unique<GreenMechaAttackState>(this);
  }
}

void GreenMecha::AssembleParts(engine::Scene& scene, const engine::ContentRecord& data) {
  GreenMechaAnimator* handle = mechaAnimator();
  if (!handle) return;
  const engine::ContentRecord numbers = data.child("controller");
  handle->rocketTemplate = numbers.text("rocket", handle->rocketTemplate);
  int pod = 0;
  for (const engine::ContentRecord& point : numbers.list("rocketPoints")) {
    engine::GameObject& o = scene.create("RocketPos" + std::to_string(pod++), &handle->transform());
    template_content::ApplyPlacement(o.transform(), point);
    handle->rocketPos.push_back(&o.transform());
  }
  if (numbers.has("punchHitbox")) {
    handle->slashHitbox = ReadHitbox(numbers.child("punchHitbox"), handle->slashHitbox);
  }
  if (numbers.has("groundSlamHitbox")) {
    handle->groundSlamHitbox =
        ReadHitbox(numbers.child("groundSlamHitbox"), handle->groundSlamHitbox);
  }
  const engine::ContentRecord sounds = numbers.child("sounds");
  handle->rocketDeploySfx = template_content::Sound(sounds, "rocketDeploy");
  handle->punchSfx = template_content::Sound(sounds, "punch");
  handle->explosionSlamSfx = template_content::Sound(sounds, "explosionSlam");
  handle->footStepSfx = template_content::Sounds(sounds, "footSteps");
  const engine::ContentRecord effects = data.child("effects");
  if (effects.has("hand")) {
    handle->handFX =
        &BuildEffect(scene, transform(), "HandFX", numbers.vec2("handFXOffset", {1.6f, 1.6f}),
                     engine::readParticles(effects, "hand"));
  }
  if (effects.has("groundSlam")) {
    handle->groundSlamFX = &BuildEffect(scene, transform(), "GroundSlamFX",
                                        numbers.vec2("groundSlamFXOffset", {2.0f, 0.1f}),
                                        engine::readParticles(effects, "groundSlam"));
  }
  // The row stands beside the mecha, not under it: it erupts where the mecha stood.
  if (data.has("groundSpikes") && transform().parent()) {
    handle->groundSpikes =
        &BuildGroundSpikes(scene, *transform().parent(), data.child("groundSpikes"));
  }
}

void GreenMecha::Active() {
  isActive = true;
  SwitchState(*idle_);
}

void GreenMecha::OnTakeDamage(DamageInfo info) {
  ReactToHit(info, {.dieInteracting = false, .hitClip = false});
}

void GreenMecha::Die(bool deactiveCharacter) {
  Boss::Die(deactiveCharacter);
  moveAmount = 0.0f;
  SetVelocityX(0.0f);
  startRoutine(IEDie());
}

void GreenMecha::UpdateLogic() {
  if (animatorHandle && animatorHandle->animator) {
    isInteracting = animatorHandle->animator->getBool("IsInteracting");
  }
  if (animatorHandle) animatorHandle->SetFloat("MoveAmount", moveAmount);
}

void GreenMecha::WalkUpTo(const engine::Collider& target) {
  HandleLockTarget(target.transform(), 0.5f);
  if (kStrike.Holds(SquaredDistanceTo(target))) {
    moveAmount = 0.0f;
    SetVelocityX(0.0f);
    return;
  }
  moveAmount = 1.0f;
  SetVelocityX(kWalkSpeed * static_cast<float>(Facing()));
}

}  // namespace Battle
