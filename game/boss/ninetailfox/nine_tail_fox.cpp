#include "game/boss/ninetailfox/nine_tail_fox.hpp"

#include <array>
#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/assets/content_record.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "game/boss/boss_shot.hpp"
#include "game/boss/ninetailfox/fire_orb.hpp"
#include "game/character/collision_senses.hpp"
#include "game/character/combat.hpp"
#include "game/character/core.hpp"
#include "game/character/i_damage.hpp"
#include "game/character/movement.hpp"
#include "game/character/sight.hpp"
#include "game/projectile/beam.hpp"
#include "game/weapon/template_content.hpp"

namespace Battle {
namespace {

// Colliders one kick collects (the query's fixed buffer).
constexpr std::size_t kKickSlots = 8;

// A point of the fox's parts: a child of `parent` at `offset`.
engine::Transform& point(engine::Scene& scene, engine::Transform& parent, const char* name,
                         glm::vec2 offset) {
  engine::GameObject& o = scene.create(name, &parent);
  o.setLocalPosition({offset.x, offset.y, 0.0f});
  return o.transform();
}

DamageInfo onlyDamage(int damage) {
  DamageInfo hit;
  hit.damage = damage;
  return hit;
}

}  // namespace

void NineTailFoxAnimator::Initialize(Controller* owner) {
  AnimatorHandle::Initialize(owner);
  nineTailFox = static_cast<NineTailFox*>(owner);
  if (!animator) return;
  animator->onEvent("SendDamage", [this](const engine::AnimationEvent&) { SendDamage(); });
  animator->onEvent("PrepareLaser", [this](const engine::AnimationEvent&) { PrepareLaser(); });
  animator->onEvent("ActiveLaser", [this](const engine::AnimationEvent&) { ActiveLaser(); });
  animator->onEvent("DeactiveLaser", [this](const engine::AnimationEvent&) { DeactiveLaser(); });
  animator->onEvent("ActiveFireOrb", [this](const engine::AnimationEvent&) { ActiveFireOrb(); });
}

int NineTailFoxAnimator::SendDamage() {
  if (!nineTailFox || !rightFeet) return 0;
  std::array<engine::Collider*, kKickSlots> found{};
  const glm::vec3 foot = rightFeet->position();
  const int count = engine::PhysicsWorld::instance().overlapCircle({foot.x, foot.y}, kKickRadius,
                                                                   nineTailFox->layerTarget, found);
  const Combat* self = nineTailFox->core ? nineTailFox->core->combat : nullptr;
  const DamageInfo hit = onlyDamage(nineTailFox->stats.damage);
  int hits = 0;
  for (int i = 0; i < count; ++i) {
    engine::Collider* c = found[static_cast<std::size_t>(i)];
    if (!c || (self && self->IsSelfCollider(*c))) continue;
    if (IDamage* receiver = c->gameObject().get<IDamage>()) {
      receiver->TakeDamage(hit);
      ++hits;
    }
  }
  return hits;
}

void NineTailFoxAnimator::PrepareLaser() {
  if (!beam || !mouth) return;
  beam->transform().setPosition(mouth->position());
  beam->Prepare();
}

void NineTailFoxAnimator::ActiveLaser() {
  if (!beam || !mouth || !nineTailFox) return;
  beam->transform().setPosition(mouth->position());
  beam->ActiveBeam({static_cast<float>(nineTailFox->Facing()), 0.0f, 0.0f},
                   onlyDamage(nineTailFox->stats.damage));
}

void NineTailFoxAnimator::DeactiveLaser() {
  if (beam) beam->Deactive();
}

void NineTailFoxAnimator::ActiveFireOrb() {
  if (!foxFireOrb || !mouth || !nineTailFox) return;
  foxFireOrb->transform().setPosition(mouth->position());
  DamageInfo hit = BossShotHit(*nineTailFox, kOrbDamageDivisor);
  hit.owner = nineTailFox->handleAs<Controller>();
  foxFireOrb->Active(nineTailFox->Facing(), hit);
}

NineTailFoxIdleState::NineTailFoxIdleState(NineTailFox* fox)
    : State(fox, "Idle"), nineTailFox(fox) {}

void NineTailFoxIdleState::EnterState() {
  nineTailFox->SetVelocityX(0.0f);
}

void NineTailFoxIdleState::UpdateLogic() {
  if (!nineTailFox->isInteracting) nineTailFox->SwitchState(*nineTailFox->attackState());
}

NineTailFoxChaseState::NineTailFoxChaseState(NineTailFox* fox)
    : TimedChaseState(fox, kChaseMin, kChaseMax, NineTailFox::kNear, "ChaseState"),
      nineTailFox(fox) {}

void NineTailFoxChaseState::EnterState() {
  currentDirection = nineTailFox->Facing();
  TimedChaseState::EnterState();
}

void NineTailFoxChaseState::UpdatePhysic() {
  engine::Collider* target = nineTailFox->FirstTarget();
  if (!target) return;
  currentDirection = nineTailFox->DirectionTo(target->transform(), currentDirection);
  const CollisionSenses* senses = nineTailFox->core ? nineTailFox->core->collisionSenses : nullptr;
  if (currentDirection != nineTailFox->Facing() || (senses && senses->IsTouchWall())) {
    nineTailFox->Flip();
  }
  if (!nineTailFox->isInteracting) {
    nineTailFox->SetVelocityX(nineTailFox->speed * static_cast<float>(currentDirection));
  }
}

void NineTailFoxChaseState::ChaseOver() {
  nineTailFox->SwitchState(*nineTailFox->attackState());
}

void NineTailFoxChaseState::TargetLost() {
  nineTailFox->SwitchState(*nineTailFox->idleState());
}

NineTailFoxAttackState::NineTailFoxAttackState(NineTailFox* fox)
    : BossAttackState(fox, fox->idleState()), nineTailFox(fox) {
  // The fox does not turn to strike: a target behind it is chased (Engage).
  lockOnEnter = false;
  plan.bands = {{NineTailFox::kNear,
                 {AttackLine::Queue({&fox->combo, &fox->combo}, NineTailFox::kShortRecover, 30),
                  AttackLine::Queue({&fox->fireOrb, &fox->combo}, NineTailFox::kShortRecover, 60),
                  AttackLine::Queue({&fox->combo, &fox->laser}, NineTailFox::kLongRecover)}},
                {BossReach::Any(),
                 {AttackLine::Switch(fox->chaseState(), 51),
                  AttackLine::Queue({&fox->fireOrb, &fox->laser}, NineTailFox::kLongRecover)}}};
}

bool NineTailFoxAttackState::Engage(engine::Collider& seen) {
  target = &seen.transform();
  currentDirection = nineTailFox->DirectionTo(*target, currentDirection);
  if (currentDirection == nineTailFox->Facing()) return true;
  nineTailFox->SwitchState(*nineTailFox->chaseState());
  return false;
}

NTFComboAction::NTFComboAction(NineTailFox* fox, float actionTime)
    : TimedAnimationAction(fox, "Attack1", actionTime), nineTailFox(fox) {}

NTFFireOrbAction::NTFFireOrbAction(NineTailFox* fox)
    : TimedAnimationAction(fox, "ThrowFlameOrb", kThrowTime), nineTailFox(fox) {}

NTFLaserAction::NTFLaserAction(NineTailFox* fox, float timeRecover)
    : AIAction(fox), nineTailFox(fox), timeRecover(timeRecover) {}

void NTFLaserAction::OnActionEnter() {
  // Every laser the attack queues starts its own second.
  skillTimer = kSkillTime;
  skillState = 0;
  nineTailFox->PlayAction("Laser", 0.1f);
}

void NTFLaserAction::UpdateLogic(float deltaTime) {
  skillTimer -= deltaTime;
  if (skillTimer <= 0.0f && skillState == 0) {
    nineTailFox->PlayAction("LaserEnd", 0.1f);
    skillState = 1;
  }
  if (skillTimer <= -kEndTime && skillState == 1) {
    skillState = 2;
    ExitAction();
  }
}

NineTailFox::NineTailFox() {
  characterType = CharacterType::Boss;
}

NineTailFox::~NineTailFox() = default;

void NineTailFox::Initialize(BossFightArena* owner) {
  if (!idle_) {
    // The attack names the idle and the chase it goes to: they come first.
    idle_ = std::make_unique<NineTailFoxIdleState>(this);
    chase_ = std::make_unique<NineTailFoxChaseState>(this);
    attack_ = std::make_unique<NineTailFoxAttackState>(this);
  }
  Boss::Initialize(owner);
  animator_ = static_cast<NineTailFoxAnimator*>(animatorHandle);
  Active();
}

void NineTailFox::ReadNumbers(const engine::ContentRecord& numbers) {
  speed = numbers.number("speed", speed);
  combo.actionTime = numbers.number("comboTime", combo.actionTime);
}

void NineTailFox::AssembleParts(engine::Scene& scene, const engine::ContentRecord& data) {
  const engine::ContentRecord parts = data.child("parts");
  auto* handle = static_cast<NineTailFoxAnimator*>(animatorHandle);
  sensorPoint = &point(scene, transform(), "SensorPoint", parts.vec2("sensorPoint", {0.0f, 1.0f}));
  if (!handle) return;
  // On the model, so the facing mirrors them with the figure.
  handle->mouth = &point(scene, handle->transform(), "Mouth", parts.vec2("mouth", {1.0f, 2.0f}));
  handle->rightFeet =
      &point(scene, handle->transform(), "RightFeet", parts.vec2("rightFeet", {1.2f, 0.3f}));
  const std::string beamPath = parts.text("beam", "Projectile/Beam");
  if (engine::GameObject* beam = engine::Resources::instantiate(beamPath, &transform())) {
    handle->beam = beam->get<Beam>();
  }
  if (!handle->beam)
    engine::logError("boss " + gameObject().name() + ": '" + beamPath +
                     "' is no laser; it breathes none");
  // Beside the fox, not under it: the orb hangs where it rose while the fox runs on.
  const engine::ContentRecord orb = parts.child("fireOrb");
  engine::GameObject& orbObject = scene.create("FireOrb", transform().parent(), false);
  template_content::AddShapes(orbObject, orb, "display");
  auto& fireOrb = orbObject.add<FireOrb>();
  fireOrb.fireBallTemplate = orb.text("fireBall", fireOrb.fireBallTemplate);
  fireOrb.shooter = this;
  handle->foxFireOrb = &fireOrb;
}

void NineTailFox::Active() {
  if (engine::Random::range(0, AttackLine::kRolls) <= kIdleStartRollMax) {
    SwitchState(*idle_);
  } else {
    SwitchState(*chase_);
  }
  isActive = true;
}

void NineTailFox::OnTakeDamage(DamageInfo info) {
  if (!isActive) return;
  Boss::OnTakeDamage(info);
  if (stats.currentHealth <= 0.0f) {
    isActive = false;
    Die(false);
  }
}

void NineTailFox::Die(bool /*deactiveCharacter*/) {
  // The fox has no death of its own: it stays where it stands in its last pose, its queue
  // and its hit collider kept (later hits only sound), and no chest. What would outlive the
  // frozen clip is put out: the body stands still, and a laser on at the fall goes off, since
  // the clip's own DeactiveLaser will never come.
  frozen = true;
  SetVelocityX(0.0f);
  if (animatorHandle) animatorHandle->PauseAnimator();
  if (animator_) animator_->DeactiveLaser();
}

void NineTailFox::Resume() {
  if (frozen) return;
  Boss::Resume();
}

void NineTailFox::UpdateLogic() {
  if (animatorHandle && core && core->movement) {
    animatorHandle->SetFloat("MoveAmount", std::fabs(core->movement->currentVelecity.x));
  }
  if (animatorHandle && animatorHandle->animator) {
    isInteracting = animatorHandle->animator->getBool("IsInteracting");
  }
  if (!isInteracting) HandleRotate();
}

engine::Collider* NineTailFox::FirstTarget() {
  std::array<engine::Collider*, kSightSlots> seen{};
  const glm::vec3 p = sensorPoint ? sensorPoint->position() : transform().position();
  const auto targets = SeeInBox(*this, glm::vec2(p.x, p.y) + centerView, viewSize, layerTarget,
                                Spared::OwnKind, seen);
  return targets.empty() ? nullptr : targets.front();
}

int NineTailFox::DirectionTo(const engine::Transform& target, int last) const {
  const float dx = target.position().x - transform().position().x;
  if (dx < 0.0f) return -1;
  if (dx > 0.0f) return 1;
  return last;
}

}  // namespace Battle
