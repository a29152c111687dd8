#pragma once

#include <memory>

#include "game/boss/boss.hpp"
#include "game/boss/boss_action.hpp"
#include "game/boss/boss_attack_state.hpp"
#include "game/boss/boss_hitbox.hpp"
#include "game/boss/boss_reach.hpp"
#include "game/boss/timed_animation_action.hpp"
#include "game/boss/timed_chase_state.hpp"
#include "game/boss/timed_idle_state.hpp"
#include "game/character/ai_action.hpp"
#include "game/character/animator_handle.hpp"

namespace engine {
class AudioClip;
class Collider;
class ParticleEmitter;
class Transform;
}  // namespace engine

namespace Battle {

class ScaryCrow;

// ScaryCrow: a ragged scarecrow that walks up, runs at its target, strikes once or in a
// combo, thrusts, slams the ground with a slash and charges through the arena hurting all the
// way. At 0 health it falls and dissolves, and its chest opens.

// The blows of the clips (events "Thrust", "Slash" with its int, "ChargeCollider" from the
// charge itself) and their sounds and turning ("PlayChargingSound", "PlaySlashSound",
// "EnableRotate", "DisableRotate").
class ScaryCrowAnimator : public AnimatorHandle {
 public:
  ScaryCrow* scaryCrow = nullptr;
  // Where each blow lands: its centre from the feet (x towards the facing) and size, with the
  // stun it gives. The thrust also lifts; the charge hurts for a tenth of the damage.
  BossHitbox slashDamage{.stunForce = 3.0f, .stunTime = 0.3f};
  BossHitbox thrustDamage{.stunForce = 10.0f, .stunTime = 0.6f, .directionY = 0.5f};
  BossHitbox chargeDamage{.damageDivisor = 10, .stunForce = 5.0f, .stunTime = 0.3f};
  engine::ParticleEmitter* groundSlamFx = nullptr;
  const engine::AudioClip* swingSfx = nullptr;
  const engine::AudioClip* groundCrashSfx = nullptr;
  const engine::AudioClip* chargingSoundSfx = nullptr;

  void Initialize(Controller* owner) override;
  void ResetAnimator() override {}
  void UpdateLogic() override {}

  void Thrust();
  // Any type but 0 is the ground-slamming slash: dust where it lands and the camera shakes.
  void Slash(int type);
  // Keeps no record of earlier hits: whoever stands in the box is hit at every call.
  void ChargeCollider();
  void PlayChargingSound();
  void PlaySlashSound(int type);
  void EnableRotate();
  void DisableRotate();
};

// Waits 0.2 to 1 s walking up to the target, then the chase or the attack, even odds.
class ScaryCrowIdleState : public TimedIdleState {
 public:
  static constexpr float kWaitMin = 0.2f;
  static constexpr float kWaitMax = 1.0f;
  // Rolls below this chase.
  static constexpr int kChaseBelow = 51;
  static constexpr float kWalkSpeed = 3.0f;
  explicit ScaryCrowIdleState(ScaryCrow* scaryCrow);
  ScaryCrow* scaryCrow = nullptr;
  int currentDirection = 1;
  void UpdatePhysic() override;

 protected:
  void WaitOver() override;
};

// Runs at the target for 1 to 3 s, never slowing near it; nearer than 4 it attacks at once.
class ScaryCrowChaseState : public TimedChaseState {
 public:
  static constexpr float kChaseMin = 1.0f;
  static constexpr float kChaseMax = 3.0f;
  static constexpr float kRunSpeed = 7.0f;
  explicit ScaryCrowChaseState(ScaryCrow* scaryCrow);
  ScaryCrow* scaryCrow = nullptr;
  void UpdatePhysic() override;

 protected:
  void ChaseOver() override;
};

// Nearer than 5 a strike, a combo or both, mostly ending in a charge; farther off two charges
// or the chase. Each action turns to the target itself; while a clip lets it, the attack keeps
// turning half way to what it sees.
class ScaryCrowAttackState : public BossAttackState {
 public:
  explicit ScaryCrowAttackState(ScaryCrow* scaryCrow);
  ScaryCrow* scaryCrow = nullptr;
  void EnterState() override;
  void UpdateLogic() override;

 protected:
  void Aim(engine::Collider& target) override;
};

// A strike of one clip: turns to the target at once and plays the clip with no cross-fade.
class ScaryCrowAttackAction : public TimedAnimationAction {
 public:
  ScaryCrowAttackAction(ScaryCrow* scaryCrow, std::string animationName, float actionTime);
  ScaryCrow* scaryCrow = nullptr;
  const engine::Transform* target = nullptr;
  void OnActionEnter() override;
};

// The running charge: aims for 0.45 s, dashes from 0.5 s hurting whoever is in the way every
// 0.2 s, stops at 2 s with "RunAttack_3" and ends at 3 s.
class ScaryCrowChargeAction : public BossAction {
 public:
  static constexpr float kAimUntil = 0.45f;
  static constexpr float kDashFrom = 0.5f;
  static constexpr float kDashSpeed = 10.0f;
  static constexpr float kHitEvery = 0.2f;
  static constexpr float kStopAt = 2.0f;
  static constexpr float kEndAt = 3.0f;
  explicit ScaryCrowChargeAction(ScaryCrow* scaryCrow);
  ScaryCrow* scaryCrow = nullptr;
  int state = 0;
  float timer = 0.0f;
  const engine::Transform* target = nullptr;
  // 0 in a fresh run, so the first dashing frame hits.
  float dealDamageTimer = 0.0f;
  void OnActionEnter() override;
  void UpdateLogic(float deltaTime) override;
};

class ScaryCrow : public Boss {
 public:
  static constexpr float kSingleTime = 1.5f;
  static constexpr float kComboTime = 2.0f;
  // Within this the idle stands; nearer than kNear the attack strikes, else it charges.
  static constexpr BossReach kStandNear = BossReach::Within(3.0f);
  static constexpr BossReach kStrike = BossReach::NearerThan(4.0f);
  static constexpr BossReach kNear = BossReach::NearerThan(5.0f);

  ScaryCrow();
  ~ScaryCrow() override;

  ScaryCrowAnimator* scaryCrowAnimator = nullptr;
  // The animator's "MoveAmount": 0 standing, 1 walking, 2 running.
  int moveAmount = 0;
  bool rotateWhenAction = false;
  ScaryCrowAttackAction single{this, "SingleAttack", kSingleTime};
  ScaryCrowAttackAction combo{this, "Combo", kComboTime};
  ScaryCrowChargeAction charge{this};
  ScaryCrowIdleState* idleState() const { return idle_.get(); }
  ScaryCrowChaseState* chaseState() const { return chase_.get(); }
  ScaryCrowAttackState* attackState() const { return attack_.get(); }

  void Initialize(BossFightArena* owner) override;
  // Under "controller": "slashHitbox", "thrustHitbox", "chargeHitbox" and the sounds
  // "swingSfx", "groundCrashSfx", "chargingSoundSfx"; under "effects": "groundSlam".
  void AssembleParts(engine::Scene& scene, const engine::ContentRecord& data) override;
  void Active() override;
  void OnTakeDamage(DamageInfo info) override;
  // Falls where it stands, then dissolves and opens its chest.
  void Die(bool deactiveCharacter) override;
  void OnKillObject(int) override {}
  void UpdateLogic() override;
  void UpdatePhysic() override {}

 private:
  std::unique_ptr<ScaryCrowIdleState> idle_;
  std::unique_ptr<ScaryCrowChaseState> chase_;
  std::unique_ptr<ScaryCrowAttackState> attack_;
};

}  // namespace Battle
