/*
 * Runs a series of timed dashes in the physics step, with a recovery pause between them. Entering
 * resets the counters, so the same object can be queued again; isDashing is set by the first dash
 * and stays set through the pauses until ExitAction.
 */
#include "game/bot/dash_action.hpp"

#include "game/bot/ai_character.hpp"
#include "game/character/animator_handle.hpp"
#include "game/character/fighter_animation.hpp"

namespace Battle {

DashAction::DashAction(AICharacter* aiCharacter, int dashCount)
    : AIAction(aiCharacter), dashCount(dashCount), aiCharacter(aiCharacter) {}

void DashAction::OnActionEnter() {
  dashCounter = dashCount - 1;
  dashTimer = kDashTime;
  dashRecoveryTimer = 0.0f;
  canPlayAnim = true;
}

void DashAction::UpdatePhysic(float fixedDeltaTime) {
  dashRecoveryTimer -= fixedDeltaTime;
  if (dashRecoveryTimer > 0.0f) return;
  if (dashTimer > 0.0f) {
    if (canPlayAnim) {
      canPlayAnim = false;
      if (aiCharacter->animatorHandle) {
        aiCharacter->animatorHandle->PlayAnimation("Dash", FighterAnimation::kActionFade,
                                                   FighterAnimation::kActionLayer, false);
      }
      aiCharacter->isDashing = true;
    }
    dashTimer -= fixedDeltaTime;
    aiCharacter->SetVelocityX(static_cast<float>(aiCharacter->Facing()) * kDashSpeed);
    if (dashTimer > 0.0f) return;
  }
  if (dashCounter <= 0) {
    ExitAction();
    return;
  }
  // The counter holds the dashes still to come. With dashCount 2 it starts at 1, drops to 0 here
  // for the second dash after the 0.5 s pause, and the next expiry ends the action.
  dashCounter -= 1;
  canPlayAnim = true;
  dashTimer = kDashTime;
  dashRecoveryTimer = kDashRecovery;
}

void DashAction::ExitAction() {
  aiCharacter->isDashing = false;
  FinishInQueue();
}

}  // namespace Battle
