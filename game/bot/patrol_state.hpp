#pragma once

#include <memory>

#include "game/character/state.hpp"

namespace Battle {

class AICharacter;
class JumpAction;

// "Idle": the bot walks and stands in turns, climbs onto platforms ahead and starts a chase
// when a refreshed sighting finds a fighter in view.
class PatrolState : public State {
 public:
  // A platform no higher than this above the bot takes one jump, up to kTwoJumpHeight two.
  static constexpr float kOneJumpHeight = 2.0f;
  static constexpr float kTwoJumpHeight = 3.0f;
  // A platform level with the bot or lower takes one jump when its nearest point is at most
  // this far away on x, else two.
  static constexpr float kOneJumpReach = 5.0f;

  explicit PatrolState(AICharacter* aiCharacter);
  ~PatrolState() override;

  AICharacter* aiCharacter = nullptr;
  std::unique_ptr<JumpAction> jumpAction;
  std::unique_ptr<JumpAction> jumpAction2;
  // Seconds of walking before the next platform search.
  float patrolTimer = 0.0f;
  // Seconds left of standing still.
  float idleTimer = 0.0f;
  // Seconds left of walking before the next stand.
  float lookingForIdleTimer = 0.0f;

  void EnterState() override;
  void UpdateLogic() override;
  void UpdatePhysic() override;
  // Nothing to undo: the next state sets the fighter's speed.
  void ExitState() override {}

  // Picks one platform ahead and queues the jumps that reach it, or turns about.
  void LookForNewPlatform();
};

}  // namespace Battle
