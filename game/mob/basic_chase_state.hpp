#pragma once

#include "game/character/state.hpp"

namespace Battle {

class GroundEnemy;

// "chase": runs at the first fighter in view (overwriting a knock-back's push), back to
// "patrol" when nobody is in view, on to "attack" within the weapon's reach.
class BasicChaseState : public State {
 public:
  explicit BasicChaseState(GroundEnemy* enemy);

  GroundEnemy* enemy = nullptr;
  int currentDirection = 1;

  void UpdatePhysic() override;
  // The chase is all in the physics step, which keeps its direction across entries.
  void EnterState() override {}
  void UpdateLogic() override {}
  void ExitState() override {}
};

}  // namespace Battle
