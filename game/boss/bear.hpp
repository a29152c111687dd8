#pragma once

#include <array>
#include <memory>

#include "game/boss/boss.hpp"
#include "game/boss/boss_attack_state.hpp"
#include "game/boss/boss_hitbox.hpp"
#include "game/boss/timed_animation_action.hpp"
#include "game/boss/timed_chase_state.hpp"
#include "game/boss/timed_idle_state.hpp"
#include "game/character/ai_action.hpp"
#include "game/character/animator_handle.hpp"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace Battle {

class Bear;

// The Bear: idles a few seconds turning to what it sees, runs up to it, rears up roaring
// (the tell) and slashes with its claws, then recovers. Acts from the moment its level is set
// up; at 0 health it falls and dissolves, and its chest opens.

// Raises the slash's hitbox from the "Slash" clip (its event "SlashHit").
class BearAnimator : public AnimatorHandle {
 public:
  Bear* bear = nullptr;
  void Initialize(Controller* owner) override;
  void ResetAnimator() override {}
  void UpdateLogic() override {}
};

// Waits 1 to 3 s turning to the target, then the attack.
class BearIdleState : public TimedIdleState {
 public:
  static constexpr float kWaitMin = 1.0f;
  static constexpr float kWaitMax = 3.0f;
  explicit BearIdleState(Bear* bear);
  Bear* bear = nullptr;
  int currentDirection = 1;
  void UpdatePhysic() override;

 protected:
  void WaitOver() override;
};

// Runs at the target for 2 to 3 s, up to striking distance; then the attack. Without a
// target the idle.
class BearChaseState : public TimedChaseState {
 public:
  static constexpr float kChaseMin = 2.0f;
  static constexpr float kChaseMax = 3.0f;
  explicit BearChaseState(Bear* bear);
  Bear* bear = nullptr;
  void UpdatePhysic() override;
  void ExitState() override;

 protected:
  void ChaseOver() override;
  void TargetLost() override;
};

// Within striking distance the roar and the slash, recovering 3 s; farther off the chase.
class BearAttackState : public BossAttackState {
 public:
  static constexpr float kRecover = 3.0f;
  explicit BearAttackState(Bear* bear);
  Bear* bear = nullptr;

 protected:
  void Aim(engine::Collider& target) override;
};

// The roar before the slash, held as long as its clip plays (ragingTime): the player's
// moment to get away.
class BearRagingAction : public AIAction {
 public:
  explicit BearRagingAction(Bear* bear);
  Bear* bear = nullptr;
  float actionTimer = 0.0f;
  int stateAction = 0;
  const engine::Transform* target = nullptr;
  void OnActionEnter() override;
  void UpdatePhysic(float) override {}
  void UpdateLogic(float deltaTime) override;
  void ExitAction() override { FinishInQueue(); }
  void OnPause() override {}
  void OnResume() override {}
};

// The claws' swing, as long as its clip ("slashTime"); the clip's event deals the hit.
class BearSlashAction : public TimedAnimationAction {
 public:
  static constexpr float kSlashTime = 0.7f;
  explicit BearSlashAction(Bear* bear);
};

class Bear : public Boss {
 public:
  static constexpr int kSight = 5;
  // Within this distance and in front, the idle Bear keeps its facing; within it the Bear
  // strikes instead of chasing.
  static constexpr BossReach kStrike = BossReach::Within(3.0f);

  Bear();
  ~Bear() override;

  // Running speed of the chase, world units a second.
  float speed = 4.0f;
  // Length of the raging clip.
  float ragingTime = 1.6f;
  // Where the claws reach when the slash's clip raises its event.
  BossHitbox slashHitbox{.offset = {1.6f, 1.2f}, .size = {2.6f, 2.0f}};
  std::array<engine::Collider*, kSight> colls{};
  BearIdleState* idleState() const { return idle_.get(); }
  BearChaseState* chaseState() const { return chase_.get(); }
  BearAttackState* attackState() const { return attack_.get(); }
  BearRagingAction raging{this};
  BearSlashAction slash{this};

  void Initialize(BossFightArena* owner) override;
  // "speed", "ragingTime", "slashTime", "slashHitbox".
  void ReadNumbers(const engine::ContentRecord& numbers) override;
  void Active() override;
  void OnTakeDamage(DamageInfo info) override;
  // Falls, then dissolves and opens its chest.
  void Die(bool deactiveCharacter) override;
  void OnKillObject(int) override {}
  void UpdateLogic() override;
  void UpdatePhysic() override {}
  // The first collider in sight (through the five-slot buffer), or null.
  engine::Collider* FirstTarget() override;

 private:
  std::unique_ptr<BearIdleState> idle_;
  std::unique_ptr<BearChaseState> chase_;
  std::unique_ptr<BearAttackState> attack_;
};

}  // namespace Battle
