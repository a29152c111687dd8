#pragma once

#include <memory>

#include "game/character/state.hpp"

namespace engine {
class Transform;
}

namespace Battle {

class AICharacter;
class JumpAction;

// "Chase": runs at the first fighter in view, jumps at walls, and attacks once the target is
// in reach and not below the bot.
class ChaseTargetState : public State {
 public:
  // The target may stand at most this far below the bot to be attacked.
  static constexpr float kAttackDrop = 0.2f;
  // The direction to the target turns the bot only past this share of x.
  static constexpr float kTurnThreshold = 0.1f;

  explicit ChaseTargetState(AICharacter* aiCharacter);
  ~ChaseTargetState() override;

  AICharacter* aiCharacter = nullptr;
  engine::Transform* target = nullptr;
  int currentDirection = 1;
  std::unique_ptr<JumpAction> jumpAction;

  void UpdatePhysic() override;
  // The chase is all in the physics step, which keeps its direction across entries.
  void EnterState() override {}
  void UpdateLogic() override {}
  void ExitState() override {}
};

}  // namespace Battle
