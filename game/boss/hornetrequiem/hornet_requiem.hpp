#pragma once

#include <memory>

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

class BossLeap;
class HornetRequiem;

// HornetRequiem: a winged sword-fighter. Besides a four-second combo it rises into the air,
// hangs there, dives at its target and chains three jump attacks, and it winds up, streaks
// along the floor bouncing off the walls, then closes in and slashes. At 0 health it falls and
// dissolves, and its chest opens.

// The hornet's clip events: the four hitboxes (Slash, CircleSlash, GroundSlam and the
// Explosion that a ground slam sets off a second later), its sounds (FlyUp, Dash), its sword
// trail (EnableTrail, DisableTrail) and its turning during an attack (EnableRotate,
// DeactiveRotate).
class HornetRequiemAnimator : public AnimatorHandle {
 public:
  static constexpr float kExplosionDelay = 1.0f;
  static constexpr const char* kExplosionSound = "Explosion";
  static constexpr float kFlyVolume = 0.7f;

  HornetRequiem* hornetRequiem = nullptr;
  // The sword's trail.
  engine::ParticleEmitter* trails = nullptr;
  // centerSlash / sizeSlash, centerGroundSlam / sizeGroundSlam, circlePoint / circleRange and
  // explosionPoint / explosionRange, each with its push and stun; none carries a kind.
  BossHitbox slash{.size = {2.4f, 2.0f}, .stunForce = 5.0f, .stunTime = 0.3f, .ownType = false};
  BossHitbox circleSlash{.radius = 2.2f, .stunForce = 15.0f, .stunTime = 0.55f, .ownType = false};
  BossHitbox groundSlam{
      .size = {3.0f, 1.2f}, .stunForce = 5.0f, .stunTime = 0.51f, .ownType = false};
  BossHitbox explosion{.radius = 2.6f, .stunForce = 15.0f, .stunTime = 0.51f, .ownType = false};
  engine::ParticleEmitter* groundSlamFX = nullptr;
  engine::ParticleEmitter* explosionFX = nullptr;
  engine::ParticleEmitter* chargeExlosionFX = nullptr;
  engine::ParticleEmitter* slashFX = nullptr;
  const engine::AudioClip* groundCrash = nullptr;
  const engine::AudioClip* swordSwing = nullptr;
  const engine::AudioClip* dashSound = nullptr;
  const engine::AudioClip* flySound = nullptr;

  void Initialize(Controller* owner) override;
  // Stops the sword's trail.
  void ResetAnimator() override;
  void UpdateLogic() override {}

  void Slash();
  void CircleSlash();
  // The slam, and a second later the explosion.
  void GroundSlam();
  // Kept on purpose: it goes off even when the hornet has fallen in the second since its slam.
  void Explosion();
  void FlyUp();
  void Dash();
  void EnableTrail();
  void DisableTrail();
  void EnableRotate();
  void DeactiveRotate();
};

// Waits 0.2 to 1 s facing its target, then the attack or the chase by an even roll. Without
// a target in view it waits on.
class HornetRequiemIdleState : public TimedIdleState {
 public:
  static constexpr float kIdleMin = 0.2f;
  static constexpr float kIdleMax = 1.0f;
  static constexpr int kAttackBelow = 50;
  explicit HornetRequiemIdleState(HornetRequiem* hornetRequiem);
  HornetRequiem* hornetRequiem = nullptr;
  void UpdateLogic() override;

 protected:
  void WaitOver() override;
};

// Runs at the target for 1 to 3 s, or until it is within 3; then the attack.
class HornetRequiemChaseState : public TimedChaseState {
 public:
  static constexpr float kChaseMin = 1.0f;
  static constexpr float kChaseMax = 3.0f;
  static constexpr float kRunSpeed = 7.0f;
  explicit HornetRequiemChaseState(HornetRequiem* hornetRequiem);
  HornetRequiem* hornetRequiem = nullptr;
  void UpdatePhysic() override;

 protected:
  void ChaseOver() override;
};

// Within 5 and beyond it, three lines each of the combo, the flying attack and the dash,
// recovering 8 to 13 s; meanwhile it keeps turning to the target while a clip lets it.
class HornetRequiemAttackState : public BossAttackState {
 public:
  static constexpr BossReach kNear = BossReach::Within(5.0f);
  explicit HornetRequiemAttackState(HornetRequiem* hornetRequiem);
  HornetRequiem* hornetRequiem = nullptr;
  void EnterState() override;
  void UpdateLogic() override;

 protected:
  void Aim(engine::Collider& target) override;
};

// Turns to the target and swings the combo for its time.
class HRComboAction : public TimedAnimationAction {
 public:
  HRComboAction(HornetRequiem* hornetRequiem, const engine::Transform* target, float duration);
  HornetRequiem* hornetRequiem = nullptr;
  const engine::Transform* target = nullptr;
  void OnActionEnter() override;
};

// The flying attack: it rises 6 above where it began, hangs facing the target, dives beside
// it (within xMin and xMax) back down to the height it began at, wherever the floor is there,
// and chains three jump attacks. Gravity is off from its start to its end; the match pause
// holds its rise and its dive.
class HRFlyAttackAction : public AIAction {
 public:
  static constexpr float kRiseAt = 0.25f;
  static constexpr float kRiseHeight = 6.0f;
  static constexpr float kRiseTime = 1.0f;
  static constexpr float kAimAt = 2.0f;
  static constexpr float kDiveAt = 2.2f;
  static constexpr float kDiveTime = 0.5f;
  static constexpr float kSecondAt = 2.5f;
  static constexpr float kThirdAt = 4.5f;
  static constexpr float kEndAt = 5.0f;
  // How far beside the target the dive lands.
  static constexpr float kLandingGap = 3.0f;
  HRFlyAttackAction(HornetRequiem* hornetRequiem, const engine::Transform* target);
  HornetRequiem* hornetRequiem = nullptr;
  const engine::Transform* target = nullptr;
  float timer = 0.0f;
  int state = 0;
  float originY = 0.0f;
  void OnActionEnter() override;
  void UpdatePhysic(float) override {}
  void UpdateLogic(float deltaTime) override;
  // Gravity back on, and a rise or dive still under way (a death cut it short) stops.
  void ExitAction() override;
  void OnPause() override;
  void OnResume() override;
};

// The dash: it winds up for 1.5 s facing the target, streaks along the floor at 50 for half a
// second turning about at the walls, then slides up beside the target (within xMin and xMax)
// and slashes. The match pause holds the slide and the slash that follows it.
class HRTeleportAttackAction : public AIAction {
 public:
  static constexpr float kStreakAt = 1.5f;
  static constexpr float kCloseAt = 2.0f;
  static constexpr float kEndAfter = 3.0f;
  static constexpr float kStreakSpeed = 50.0f;
  // The slide takes distance / 50 seconds, within these.
  static constexpr float kSlideMin = 0.3f;
  static constexpr float kSlideMax = 1.0f;
  static constexpr float kLandingGap = 3.0f;
  HRTeleportAttackAction(HornetRequiem* hornetRequiem, const engine::Transform* target);
  HornetRequiem* hornetRequiem = nullptr;
  const engine::Transform* target = nullptr;
  float timer = 0.0f;
  int state = 0;
  // The slide's seconds for a target this far away along x.
  static float SlideTime(float distance);
  void OnActionEnter() override;
  void UpdatePhysic(float fixedDeltaTime) override;
  void UpdateLogic(float deltaTime) override;
  // A slide still under way (a death cut it short) stops without its slash.
  void ExitAction() override;
  void OnPause() override;
  void OnResume() override;
};

class HornetRequiem : public Boss {
 public:
  static constexpr float kComboTime = 4.0f;
  static constexpr BossReach kStrike = BossReach::Within(3.0f);
  // The trail effect hangs this far above the boss's position.
  static constexpr float kTrailHeight = 2.0f;

  HornetRequiem();
  ~HornetRequiem() override;

  // "MoveAmount": 0 standing, 1 moving.
  float moveAmount = 0.0f;
  // Set and cleared by the clips: while set the attack keeps turning to the target.
  bool rotateWhenAction = false;
  // The effect kept above the boss (beside it in the level, not under it).
  engine::ParticleEmitter* trail = nullptr;
  HRComboAction combo{this, nullptr, kComboTime};
  HRFlyAttackAction fly{this, nullptr};
  HRTeleportAttackAction dash{this, nullptr};
  HornetRequiemIdleState* idleState() const { return idle_.get(); }
  HornetRequiemChaseState* chaseState() const { return chase_.get(); }
  HornetRequiemAttackState* attackState() const { return attack_.get(); }
  HornetRequiemAnimator* hornetAnimator() const;
  // The tweened moves of the flying attack and the dash.
  BossLeap* leap() const { return leap_; }

  void Initialize(BossFightArena* owner) override;
  // The hitboxes, the effects of its blows, its sounds and the trail: "slashHitbox",
  // "circleSlashHitbox", "groundSlamHitbox", "explosionHitbox", "sounds" and the "effects"
  // "trail", "swordTrail", "slash", "groundSlam", "charge" and "blast".
  void AssembleParts(engine::Scene& scene, const engine::ContentRecord& data) override;
  void Active() override;
  void OnTakeDamage(DamageInfo info) override;
  // Falls where it stands, then dissolves and opens its chest.
  void Die(bool deactiveCharacter) override;
  void OnKillObject(int) override {}
  void UpdateLogic() override;
  void UpdatePhysic() override {}
  void DisableGravity();
  // Back to the gravity its template gave it.
  void EnableGravity();

 private:
  std::unique_ptr<HornetRequiemIdleState> idle_;
  std::unique_ptr<HornetRequiemChaseState> chase_;
  std::unique_ptr<HornetRequiemAttackState> attack_;
  BossLeap* leap_ = nullptr;
  float gravityScale_ = 1.0f;
};

}  // namespace Battle
