#pragma once

#include <array>
#include <memory>

#include "game/boss/boss.hpp"
#include "game/boss/boss_hitbox.hpp"
#include "game/boss/timed_animation_action.hpp"
#include "game/character/ai_action.hpp"
#include "game/character/animator_handle.hpp"
#include "game/character/state.hpp"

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

class BearIdleState : public State {
 public:
  explicit BearIdleState(Bear* bear);
  Bear* bear = nullptr;
  int currentDirection = 1;
  float idleTimer = 0.0f;
  void EnterState() override;
  void UpdateLogic() override;
  void UpdatePhysic() override;
  void ExitState() override {}
};

// Runs at the target for a random time, up to striking distance; then the attack.
class BearChaseState : public State {
 public:
  static constexpr float kChaseMin = 2.0f;
  static constexpr float kChaseMax = 3.0f;
  explicit BearChaseState(Bear* bear);
  Bear* bear = nullptr;
  float chaseTimer = 0.0f;
  void EnterState() override;
  void UpdateLogic() override;
  void UpdatePhysic() override;
  void ExitState() override;
};

// Faces the target; within striking distance it queues the roar and the slash, farther
// off it chases; recovers before the next idle.
class BearAttackState : public State {
 public:
  static constexpr float kRecover = 3.0f;
  explicit BearAttackState(Bear* bear);
  Bear* bear = nullptr;
  float timeRecover = 0.0f;
  void EnterState() override;
  void UpdateLogic() override;
  void UpdatePhysic() override {}
  void ExitState() override {}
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
  // Within this distance (squared) and in front, the idle Bear keeps its facing; within it
  // the Bear strikes instead of chasing.
  static constexpr float kNearSquared = 9.0f;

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
  // Runs towards the target (0 stands).
  void RunTowards(float direction);

 private:
  std::unique_ptr<BearIdleState> idle_;
  std::unique_ptr<BearChaseState> chase_;
  std::unique_ptr<BearAttackState> attack_;
};

}  // namespace Battle
