#pragma once

#include "game/character/ai_action.hpp"

namespace Battle {

// A boss action whose work is all in its frame step: no physics step and nothing to do at the
// match pause, since the frozen boss does not tick its head action then. It ends through
// ExitAction, which drops it from the queue and enters the next. Concrete actions give
// OnActionEnter and UpdateLogic.
class BossAction : public AIAction {
 public:
  using AIAction::AIAction;

  void UpdatePhysic(float) override {}
  void ExitAction() override { FinishInQueue(); }
  void OnPause() override {}
  void OnResume() override {}
};

}  // namespace Battle
