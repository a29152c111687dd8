#pragma once

#include <string>

#include "game/character/state.hpp"

namespace Battle {

class Boss;

// The idle of a boss: it waits a random time, uniform from minWait to maxWait seconds, drawn
// anew on every entry; once the wait has run out (0 or less) WaitOver says where the boss goes
// next, every frame until it leaves. The walking up to the target meanwhile is each boss's own
// physics step.
class TimedIdleState : public State {
 public:
  TimedIdleState(Boss* boss, float minWait, float maxWait, std::string stateName = "Idle");

  Boss* boss = nullptr;
  float minWait = 0.0f;
  float maxWait = 0.0f;
  // Seconds of the wait left.
  float timer = 0.0f;

  void EnterState() override;
  void UpdateLogic() override;
  void UpdatePhysic() override {}
  void ExitState() override {}

 protected:
  // The wait is over: switch to the next state (the attack, or a roll between attack and
  // chase).
  virtual void WaitOver() = 0;
};

}  // namespace Battle
