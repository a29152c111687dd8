#pragma once

namespace Battle {

class Controller;

// A timed action of an AI's first-in first-out queue (bots, bosses). Only the head is ticked;
// it ends itself through ExitAction, which calls the owner's FinishAction.
class AIAction {
 public:
  explicit AIAction(Controller* controller) : controller(controller) {}
  virtual ~AIAction() = default;

  Controller* controller = nullptr;

  virtual void OnActionEnter() = 0;
  virtual void UpdatePhysic(float fixedDeltaTime) = 0;
  virtual void UpdateLogic(float deltaTime) = 0;
  virtual void ExitAction() = 0;
  virtual void OnPause() = 0;
  virtual void OnResume() = 0;
};

}  // namespace Battle
