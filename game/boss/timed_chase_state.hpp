#pragma once

#include <string>

#include "game/boss/boss_reach.hpp"
#include "game/character/state.hpp"

namespace Battle {

class Boss;

// The chase of a boss: it runs a random time, uniform from minTime to maxTime seconds, drawn
// on entering. Each frame: once the time has run out (0 or less), or as soon as the target is
// within `strike`, ChaseOver (the attack); with no target in view TargetLost (by default the
// chase goes on). Running towards the target is each boss's own physics step.
class TimedChaseState : public State {
 public:
  TimedChaseState(Boss* boss, float minTime, float maxTime, BossReach strike,
                  std::string stateName = "Chase");

  Boss* boss = nullptr;
  float minTime = 0.0f;
  float maxTime = 0.0f;
  BossReach strike;
  // Seconds of the chase left.
  float timer = 0.0f;

  void EnterState() override;
  void UpdateLogic() override;
  void UpdatePhysic() override {}
  void ExitState() override {}

 protected:
  virtual void ChaseOver() = 0;
  virtual void TargetLost() {}
};

}  // namespace Battle
