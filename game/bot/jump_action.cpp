/*
 * Fires a series of jumps by frame time and leaves the queue one interval after the last. With
 * jumpCount 2 the jumps come at 0 and about 0.3 s, and the next action can start at about 0.6 s.
 */
#include "game/bot/jump_action.hpp"

#include "game/bot/ai_character.hpp"

namespace Battle {

JumpAction::JumpAction(AICharacter* aiCharacter, int jumpCount)
    : AIAction(aiCharacter), jumpCount(jumpCount), aiCharacter(aiCharacter) {}

void JumpAction::OnActionEnter() {
  jumpCounter = jumpCount;
  Jump();
}

void JumpAction::UpdateLogic(float deltaTime) {
  if (jumpTimer > 0.0f) {
    jumpTimer -= deltaTime;
    if (jumpTimer > 0.0f) return;
  }
  if (jumpCounter <= 0) {
    ExitAction();
    return;
  }
  Jump();
}

void JumpAction::Jump() {
  jumpTimer = kJumpInterval;
  aiCharacter->SetVelocityY(kJumpVelocity);
  jumpCounter -= 1;
}

}  // namespace Battle
