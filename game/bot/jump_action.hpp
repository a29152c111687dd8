#pragma once

#include "game/character/ai_action.hpp"

namespace Battle {

class AICharacter;

// `jumpCount` jumps, 0.3 s apart. There is no ground check: a queued jump fires wherever the
// bot is.
class JumpAction : public AIAction {
 public:
  static constexpr float kJumpVelocity = 15.0f;
  static constexpr float kJumpInterval = 0.3f;

  JumpAction(AICharacter* aiCharacter, int jumpCount);

  int jumpCount = 1;
  int jumpCounter = 0;
  float jumpTimer = 0.0f;
  AICharacter* aiCharacter = nullptr;

  void OnActionEnter() override;
  // The jump pushes from the frame step alone, so the physics step, a pause and a resume
  // have nothing of their own to do.
  void UpdatePhysic(float /*fixedDeltaTime*/) override {}
  void UpdateLogic(float deltaTime) override;
  void ExitAction() override { FinishInQueue(); }
  void OnPause() override {}
  void OnResume() override {}

 private:
  void Jump();
};

}  // namespace Battle
