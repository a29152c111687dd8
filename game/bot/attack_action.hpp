#pragma once

#include "game/character/ai_action.hpp"

namespace Battle {

// The bots' attack as a queued action. Attacks are swung by the "Attack" state, so this one
// does nothing and never ends by itself; no state queues it.
class AttackAction : public AIAction {
 public:
  using AIAction::AIAction;

  void OnActionEnter() override {}
  void UpdatePhysic(float /*fixedDeltaTime*/) override {}
  void UpdateLogic(float /*deltaTime*/) override {}
  void ExitAction() override {}
  void OnPause() override {}
  void OnResume() override {}
};

}  // namespace Battle
