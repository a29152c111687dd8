#pragma once

#include "game/character/state.hpp"

namespace Battle {

class GroundEnemy;

// "attack": stands and asks its model for a combo step `attackSpeed` times a second (the
// first after 0 to 0.3 s) while a fighter is within reach, turning to the last one found.
class BasicAttackState : public State {
 public:
  // The first swing comes after a random wait up to this many seconds.
  static constexpr float kFirstSwingWait = 0.3f;

  explicit BasicAttackState(GroundEnemy* enemy);

  GroundEnemy* enemy = nullptr;
  float attackTimer = 0.0f;
  int currentDirection = 1;

  void EnterState() override;
  void UpdateLogic() override;
  // The attack stops the fighter on entry and swings from the frame step; the physics step
  // and leaving have nothing to do.
  void UpdatePhysic() override {}
  void ExitState() override {}
};

}  // namespace Battle
