#pragma once

#include <array>
#include <memory>

#include "game/boss/boss.hpp"
#include "game/character/ai_action.hpp"
#include "game/character/animator_handle.hpp"
#include "game/character/state.hpp"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace Battle {

class Bear;

// The Bear: idles a few seconds turning to what it sees, then rages at it and recovers.
// Acts from the moment its level is set up; takes every hit through the base and never dies.

class BearAnimator : public AnimatorHandle {
 public:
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

// Nothing switches to it.
class BearChaseState : public State {
 public:
  explicit BearChaseState(Bear* bear);
  Bear* bear = nullptr;
  void EnterState() override {}
  void UpdateLogic() override {}
  void UpdatePhysic() override {}
  void ExitState() override {}
};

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

// The raging clip, held as long as the clip plays (ragingTime), so the queue moves on.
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

// Nothing queues it.
class BearSlashAction : public AIAction {
 public:
  explicit BearSlashAction(Bear* bear);
  Bear* bear = nullptr;
  void OnActionEnter() override;
  void UpdatePhysic(float) override {}
  void UpdateLogic(float) override {}
  void ExitAction() override { FinishInQueue(); }
  void OnPause() override {}
  void OnResume() override {}
};

class Bear : public Boss {
 public:
  static constexpr int kSight = 5;
  // Within this distance (squared) and in front, the idle Bear keeps its facing.
  static constexpr float kNearSquared = 9.0f;

  Bear();
  ~Bear() override;

  float speed = 4.0f;
  // Length of the raging clip.
  float ragingTime = 1.6f;
  std::array<engine::Collider*, kSight> colls{};
  BearIdleState* idleState() const { return idle_.get(); }
  BearChaseState* chaseState() const { return chase_.get(); }
  BearAttackState* attackState() const { return attack_.get(); }
  BearRagingAction raging{this};

  void Initialize(BossFightArena* owner) override;
  // "speed", "ragingTime".
  void ReadNumbers(const engine::ContentRecord& numbers) override;
  void Active() override;
  void OnKillObject(int) override {}
  void UpdateLogic() override;
  void UpdatePhysic() override {}
  // The first collider in sight, or null.
  engine::Collider* FirstTarget();

 private:
  std::unique_ptr<BearIdleState> idle_;
  std::unique_ptr<BearChaseState> chase_;
  std::unique_ptr<BearAttackState> attack_;
};

}  // namespace Battle
