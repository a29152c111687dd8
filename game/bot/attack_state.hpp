#pragma once

#include "game/character/state.hpp"

namespace Battle {

class AICharacter;

// "Attack": after a short wait, swings the weapon's combo at the targets in reach for a
// while, pauses, and goes back to "Idle" when nothing in view is in reach.
class AttackState : public State {
 public:
  explicit AttackState(AICharacter* aiCharacter);

  AICharacter* aiCharacter = nullptr;
  // Seconds before the next combo window.
  float delayEnterState = 0.0f;
  // Seconds left of the combo window.
  float comboTimer = 0.0f;
  int currentDirection = 1;

  void EnterState() override;
  void UpdateLogic() override;
  // The attack stops the fighter on entry and swings from the frame step; the physics step
  // and leaving have nothing to do.
  void UpdatePhysic() override {}
  void ExitState() override {}
};

}  // namespace Battle
