#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/boss/boss.hpp"
#include "game/boss/boss_attack_state.hpp"
#include "game/boss/boss_hitbox.hpp"
#include "game/boss/boss_reach.hpp"
#include "game/boss/timed_animation_action.hpp"
#include "game/boss/timed_chase_state.hpp"
#include "game/boss/timed_idle_state.hpp"
#include "game/character/ai_action.hpp"
#include "game/character/animator_handle.hpp"

namespace engine {
class Collider;
class ParticleEmitter;
class Transform;
struct AudioClip;
}  // namespace engine

namespace Battle {

class GreenMecha;
class GroundSpikes;
class Rocket;

// GreenMecha: a heavy mecha that walks up to its target, punches and slams the ground, raises
// a row of spikes that erupt towards its target and launches rockets from its pods. Its steps
// and blows shake the camera; rain falls while it is in the level. At 0 health it falls and
// dissolves, and its chest opens.

// The mecha's clip events (Punch, GroundSlam, ActiveGroundSpikes, DeployRocket, FootStep,
// EnableMoveOnAnimator, DisableMoveOnAnimator) and its walking by animation: the clips carry
// no root motion, so while a clip has switched moveAnimator on the mecha walks at
// kAnimatorWalkSpeed towards its facing.
class GreenMechaAnimator : public AnimatorHandle {
 public:
  static constexpr float kAnimatorWalkSpeed = 5.0f;
  static constexpr float kVolume = 0.5f;
  // The launch sound that follows the first pod's rocket.
  static constexpr const char* kLaunchSound = "missile_launch";
  static constexpr float kLaunchSoundDelay = 0.5f;

  GreenMecha* greenMecha = nullptr;
  // The launch points, children of the model (they turn with it); a rocket leaves along its
  // point's up vector.
  std::vector<engine::Transform*> rocketPos;
  // The rocket's template ("Projectile/..."), made for each launch.
  std::string rocketTemplate = "Projectile/Rocket";
  const engine::AudioClip* rocketDeploySfx = nullptr;
  std::vector<const engine::AudioClip*> footStepSfx;
  const engine::AudioClip* punchSfx = nullptr;
  const engine::AudioClip* explosionSlamSfx = nullptr;
  engine::ParticleEmitter* handFX = nullptr;
  engine::ParticleEmitter* groundSlamFX = nullptr;
  // centerSlashCollider / sizeSlashCollider and centerGroundSlamCollider /
  // sizeGroundSlamCollider: both blows push 5 and stun 0.3 s, with no kind in the hit.
  BossHitbox slashHitbox{
      .size = {2.0f, 1.6f}, .stunForce = 5.0f, .stunTime = 0.3f, .ownType = false};
  BossHitbox groundSlamHitbox{
      .size = {4.0f, 1.2f}, .stunForce = 5.0f, .stunTime = 0.3f, .ownType = false};
  GroundSpikes* groundSpikes = nullptr;
  bool moveAnimator = false;

  void Initialize(Controller* owner) override;
  void ResetAnimator() override {}
  void UpdateLogic() override {}

  // The clip events. The hand a punch names is not used: both hands strike the same box.
  void Punch(int hand);
  void GroundSlam();
  void ActiveGroundSpikes();
  // The rocket of pod `index`; an index the mecha has no pod for is logged and ignored.
  Rocket* DeployRocket(int index);
  // The step sound `index`; one the mecha has no sound for is logged and ignored.
  void FootStep(int index);
  void EnableMoveOnAnimator() { moveAnimator = true; }
  // The walk ends with a stop: the mecha's body slides on the ground without friction.
  void DisableMoveOnAnimator();

 private:
  // The animation update's root-motion hook.
  void MoveByAnimation();
};

// Never waits: its countdown is armed by nothing, so on its first frame a roll sends the
// mecha to the attack or the chase. Meanwhile it walks up to the target.
class GreenMechaIdleState : public TimedIdleState {
 public:
  explicit GreenMechaIdleState(GreenMecha* greenMecha);
  GreenMecha* greenMecha = nullptr;
  // Kept on purpose: entering leaves the countdown where it stood (at or below 0).
  void EnterState() override {}
  void UpdatePhysic() override;

 protected:
  void WaitOver() override;
};

// Walks at the target for 1 to 3 s, or until it is nearer than 3; then the attack.
class GreenMechaChaseState : public TimedChaseState {
 public:
  static constexpr float kChaseMin = 1.0f;
  static constexpr float kChaseMax = 3.0f;
  explicit GreenMechaChaseState(GreenMecha* greenMecha);
  GreenMecha* greenMecha = nullptr;
  void UpdatePhysic() override;

 protected:
  void ChaseOver() override;
};

// Within 8 the blows or the rockets, each followed by the spikes, recovering 6 s; farther off
// the rockets (recovering 3 s) or the chase, by an even roll.
class GreenMechaAttackState : public BossAttackState {
 public:
  static constexpr BossReach kNear = BossReach::Within(8.0f);
  static constexpr float kRecoverNear = 6.0f;
  static constexpr float kRecoverFar = 3.0f;
  static constexpr int kBlowsBelow = 65;
  static constexpr int kRocketsBelow = 50;
  explicit GreenMechaAttackState(GreenMecha* greenMecha);
  GreenMecha* greenMecha = nullptr;
  void EnterState() override;

 protected:
  void Aim(engine::Collider& target) override;
};

// One attack clip played for its time.
class GreenMechaAttackAction : public TimedAnimationAction {
 public:
  GreenMechaAttackAction(GreenMecha* greenMecha, std::string animationName, float duration);
  GreenMecha* greenMecha = nullptr;
};

// Raises its arm, turning to the target for 0.8 s (the tell), brings it down at 1 s ("Throw",
// whose event raises the spikes) and ends at 2 s.
class GroundSpikeAction : public AIAction {
 public:
  static constexpr float kAimUntil = 0.8f;
  static constexpr float kThrowAt = 1.0f;
  static constexpr float kEndAt = 2.0f;
  GroundSpikeAction(GreenMecha* greenMecha, const engine::Transform* target);
  GreenMecha* greenMecha = nullptr;
  float timer = 0.0f;
  int state = 0;
  const engine::Transform* target = nullptr;
  void OnActionEnter() override;
  void UpdatePhysic(float) override {}
  void UpdateLogic(float deltaTime) override;
  void ExitAction() override { FinishInQueue(); }
  void OnPause() override {}
  void OnResume() override {}
};

class GreenMecha : public Boss {
 public:
  // The walking pace, and where it stops walking to strike.
  static constexpr float kWalkSpeed = 3.0f;
  static constexpr BossReach kStrike = BossReach::Within(3.0f);
  static constexpr float kPunchesTime = 3.0f;
  static constexpr float kRocketsTime = 2.5f;
  static constexpr const char* kAmbience = "RainAmbient";
  static constexpr float kAmbienceVolume = 0.5f;
  // Rolls below this in the idle go to the attack, the rest to the chase.
  static constexpr int kIdleAttackBelow = 50;

  GreenMecha();
  ~GreenMecha() override;

  // "MoveAmount": 0 standing, 1 walking.
  float moveAmount = 0.0f;
  GreenMechaAttackAction punches{this, "ATK1", kPunchesTime};
  GreenMechaAttackAction rockets{this, "ATK2", kRocketsTime};
  GroundSpikeAction spikes{this, nullptr};
  GreenMechaIdleState* idleState() const { return idle_.get(); }
  GreenMechaChaseState* chaseState() const { return chase_.get(); }
  GreenMechaAttackState* attackState() const { return attack_.get(); }
  GreenMechaAnimator* mechaAnimator() const;

  void Initialize(BossFightArena* owner) override;
  // The launch points, the blows' boxes and effects, the sounds and the spike row: "rocket",
  // "rocketPoints", "punchHitbox", "groundSlamHitbox", "sounds", "handFX", "groundSlamFX"
  // and "groundSpikes" of the file.
  void AssembleParts(engine::Scene& scene, const engine::ContentRecord& data) override;
  void Active() override;
  void OnTakeDamage(DamageInfo info) override;
  // Falls where it stands, then dissolves and opens its chest.
  void Die(bool deactiveCharacter) override;
  void OnKillObject(int) override {}
  void UpdateLogic() override;
  void UpdatePhysic() override {}
  // The walk up to the target, shared by the idle and the chase: it turns half way to the
  // target and walks at it until within striking distance.
  void WalkUpTo(const engine::Collider& target);

 private:
  std::unique_ptr<GreenMechaIdleState> idle_;
  std::unique_ptr<GreenMechaChaseState> chase_;
  std::unique_ptr<GreenMechaAttackState> attack_;
};

}  // namespace Battle
