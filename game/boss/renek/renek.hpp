#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "game/boss/boss.hpp"
#include "game/boss/boss_attack_state.hpp"
#include "game/boss/boss_reach.hpp"
#include "game/boss/timed_animation_action.hpp"
#include "game/boss/timed_chase_state.hpp"
#include "game/boss/timed_idle_state.hpp"
#include "game/character/ai_action.hpp"
#include "game/character/animator_handle.hpp"
#include "game/character/state.hpp"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace Battle {

class Renek;

// Renek, a lean swordsman: slashes what stands in reach, dashes at what stands far, and when
// his target is too close to strike runs on past it, turning at the walls, until he has room
// again. Waits for the arena; at 0 health he falls and dissolves, and a chest of 25 coins
// opens.

// The clip events: "Slash", "HeavySlash" (the blade's hitboxes), "OnCharging", "OnSpin" (the
// dash and spin sounds); the charge action calls StartCharging and ChargeCollider.
class RenekAnimator : public AnimatorHandle {
 public:
  static constexpr float kSlashStun = 2.0f;
  static constexpr float kSlashStunTime = 0.3f;
  static constexpr float kHeavyStun = 10.0f;
  static constexpr float kHeavyStunTime = 0.6f;
  // Fighters one charge frame can find (the query's fixed buffer, and the room the contact
  // list keeps, so a dash allocates nothing).
  static constexpr std::size_t kChargeSlots = 16;

  // The hitboxes, from Renek's feet with x towards the facing (set on the template).
  glm::vec2 centerSlashCollider{1.3f, 1.1f};
  glm::vec2 sizeSlashCollider{2.2f, 1.8f};
  glm::vec2 centerChargingCollider{0.8f, 1.0f};
  glm::vec2 sizeChargingCollider{1.8f, 1.8f};
  // The named sounds of the dash and the spin.
  std::string dashSfx = "sfx_charge";
  std::string spinSfx = "sfx_spin";
  Renek* renek = nullptr;
  // Instance ids of the colliders the running charge has hit (ids are never reused).
  std::vector<int> contact;

  void Initialize(Controller* owner) override;
  void ResetAnimator() override {}
  void UpdateLogic() override {}

  // The light and the heavy cut: every fighter in the slash box takes Renek's damage, pushed
  // 2 for 0.3 s, or 10 for 0.6 s.
  int Slash();
  int HeavySlash();
  // One frame of the dash: every fighter in the charge box not hit yet by this charge takes
  // the heavy cut's hit, once per charge.
  int ChargeCollider();
  // A new charge: nobody hit yet.
  void StartCharging();
  void OnCharging();
  void OnSpin();
};

// Waits 1 to 2 s walking up to the target (standing within 3); then the attack or the chase,
// even odds.
class RenekIdleState : public TimedIdleState {
 public:
  static constexpr float kWaitMin = 1.0f;
  static constexpr float kWaitMax = 2.0f;
  static constexpr float kWalkSpeed = 3.0f;
  static constexpr float kTurn = 0.3f;
  explicit RenekIdleState(Renek* renek);
  Renek* renek = nullptr;
  void UpdatePhysic() override;

 protected:
  void WaitOver() override;
};

// Runs at the target for 1 to 3 s; the attack once it is nearer than 3 or the time is up.
// Within 3 he stands, so at exactly 3 he waits out the chase without striking.
class RenekChaseState : public TimedChaseState {
 public:
  static constexpr float kChaseMin = 1.0f;
  static constexpr float kChaseMax = 3.0f;
  static constexpr float kRunSpeed = 7.0f;
  static constexpr float kTurn = 0.5f;
  explicit RenekChaseState(Renek* renek);
  Renek* renek = nullptr;
  void UpdatePhysic() override;

 protected:
  void ChaseOver() override;
};

// Within 2 the pursuit; within 5 slashes or a charge and the heavy cut by a roll; farther the
// two charges.
class RenekAttackState : public BossAttackState {
 public:
  explicit RenekAttackState(Renek* renek);
  Renek* renek = nullptr;
  // Stands (MoveAmount 0 too) before the common attack.
  void EnterState() override;

 protected:
  void Aim(engine::Collider& target) override;
};

// Runs straight on at full speed, turning only at walls, until the target is more than 5
// away; then the attack. No time limit.
class RenekPursuitState : public State {
 public:
  static constexpr BossReach kRoom = BossReach::Within(5.0f);
  explicit RenekPursuitState(Renek* renek);
  Renek* renek = nullptr;
  int state = 0;
  // Reset on entering; nothing reads it.
  float timer = 0.0f;
  void EnterState() override;
  void UpdateLogic() override;
  void UpdatePhysic() override;
  void ExitState() override {}
};

// One cut: its clip for its time.
class RenekAttackAction : public TimedAnimationAction {
 public:
  RenekAttackAction(Renek* renek, std::string animationName, float actionTime);
  Renek* renek = nullptr;
};

// The charging dash: aims for 0.45 s crouched, dashes at 15 from 0.55 s to the first frame at
// or after 1 s, hitting each fighter once, rises, and ends at 2 s.
class RenekChargeAction : public AIAction {
 public:
  static constexpr float kAimUntil = 0.45f;
  static constexpr float kDashFrom = 0.55f;
  static constexpr float kDashUntil = 1.0f;
  static constexpr float kEndAt = 2.0f;
  static constexpr float kDashSpeed = 15.0f;
  RenekChargeAction(Renek* renek, const engine::Transform* target);
  Renek* renek = nullptr;
  const engine::Transform* target = nullptr;
  int state = 0;
  // Seconds since the charge began.
  float timer = 0.0f;
  void OnActionEnter() override;
  void UpdatePhysic(float) override {}
  void UpdateLogic(float deltaTime) override;
  void ExitAction() override { FinishInQueue(); }
  void OnPause() override {}
  void OnResume() override {}
};

class Renek : public Boss {
 public:
  static constexpr BossReach kTooClose = BossReach::Within(2.0f);
  static constexpr BossReach kStrike = BossReach::Within(3.0f);
  static constexpr BossReach kMiddle = BossReach::Within(5.0f);
  static constexpr float kCutTime = 1.5f;

  Renek();
  ~Renek() override;

  // Animator "MoveAmount": 0 standing, 1 walking, 2 running.
  float moveAmount = 0.0f;
  RenekAnimator* renekAnimator = nullptr;
  RenekIdleState* idleState() const { return idle_.get(); }
  RenekChaseState* chaseState() const { return chase_.get(); }
  RenekAttackState* attackState() const { return attack_.get(); }
  RenekPursuitState* pursuitState() const { return pursuit_.get(); }
  RenekAttackAction attack1{this, "Attack1", kCutTime};
  RenekAttackAction attack3{this, "Attack3", kCutTime};
  RenekChargeAction charge{this, nullptr};

  void Initialize(BossFightArena* owner) override;
  // The animator's numbers from the file's "controller": "slashHitbox" and "chargeHitbox"
  // (`offset`, `size`), "dashSfx", "spinSfx".
  void AssembleParts(engine::Scene& scene, const engine::ContentRecord& data) override;
  void Active() override;
  void OnTakeDamage(DamageInfo info) override;
  // Falls where he stands (a dash in progress ends there), then dissolves and opens his chest.
  void Die(bool deactiveCharacter) override;
  void OnKillObject(int) override {}
  // The hit collider one unit towards the facing, the animator's parameters.
  void UpdateLogic() override;
  void UpdatePhysic() override {}

 private:
  std::unique_ptr<RenekIdleState> idle_;
  std::unique_ptr<RenekChaseState> chase_;
  std::unique_ptr<RenekAttackState> attack_;
  std::unique_ptr<RenekPursuitState> pursuit_;
};

}  // namespace Battle
