#pragma once

#include "game/character/ai_action.hpp"

namespace Battle {

class AICharacter;

// `dashCount` dashes of 0.2 s at speed 15, 0.5 s apart. No state of the bot queues it.
class DashAction : public AIAction {
 public:
  static constexpr float kDashTime = 0.2f;
  static constexpr float kDashSpeed = 15.0f;
  static constexpr float kDashRecovery = 0.5f;

  DashAction(AICharacter* aiCharacter, int dashCount);

  int dashCount = 1;
  int dashCounter = 0;
  float dashTimer = 0.0f;
  float dashRecoveryTimer = 0.0f;
  bool canPlayAnim = false;
  AICharacter* aiCharacter = nullptr;

  void OnActionEnter() override;
  void UpdatePhysic(float fixedDeltaTime) override;
  // The dash is all in the physics step.
  void UpdateLogic(float /*deltaTime*/) override {}
  void ExitAction() override;
  // Nothing reaches these (no bot queues a dash): a pause only stops the physics step,
  // which already freezes the dash where it stands.
  void OnPause() override {}
  void OnResume() override {}
};

}  // namespace Battle
