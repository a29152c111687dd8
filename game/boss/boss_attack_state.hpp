#pragma once

#include <string>

#include "game/boss/attack_plan.hpp"
#include "game/character/state.hpp"

namespace engine {
class Collider;
}

namespace Battle {

class AIAction;
class Boss;

// The attack of a boss. On entering it stands (when `standOnEnter`), takes the sight (no
// target: back to `idle` at once), turns to the target (when `lockOnEnter`), and by the
// target's band in `plan` and a roll (unless Engage sent it elsewhere) either switches state
// or gives the target to the line's actions (Aim) and queues them, recovering for the line's time;
// each frame the recovery runs down and at 0 or less the boss goes back to `idle`. It does not wait
// for its actions: actions still queued when the next attack queues more simply run first.
class BossAttackState : public State {
 public:
  BossAttackState(Boss* boss, State* idle, std::string stateName = "Attack");

  Boss* boss = nullptr;
  State* idle = nullptr;
  AttackPlan plan;
  bool standOnEnter = true;
  bool lockOnEnter = true;
  // Seconds of recovery left.
  float timer = 0.0f;

  void EnterState() override;
  void UpdateLogic() override;
  void UpdatePhysic() override {}
  void ExitState() override {}

 protected:
  // Before the band is looked up: false when the boss will not strike this target and has
  // switched state instead (a boss that never strikes backwards).
  virtual bool Engage(engine::Collider& /*target*/) { return true; }
  // Before the line's actions are queued: hands them the target.
  virtual void Aim(engine::Collider& /*target*/) {}
  // The action queued for one the line names: itself, unless the boss hands out one of its
  // copies of it, for an action that keeps what it was queued with while another of its kind
  // may still stand in the queue.
  virtual AIAction& Queued(AIAction& planned) { return planned; }
};

}  // namespace Battle
