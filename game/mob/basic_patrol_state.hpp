#pragma once

#include "game/character/state.hpp"

namespace Battle {

class GroundEnemy;

// "patrol": walks its platform, turns about at ledges and walls, and starts a chase when a
// fighter of another kind comes into view.
class BasicPatrolState : public State {
 public:
  explicit BasicPatrolState(GroundEnemy* enemy);

  GroundEnemy* enemy = nullptr;

  void UpdateLogic() override;
  void UpdatePhysic() override;
  // Nothing to set up or undo: the patrol keeps no state of its own.
  void EnterState() override {}
  void ExitState() override {}
};

}  // namespace Battle
