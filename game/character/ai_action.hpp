#pragma once

namespace Battle {

class ActionQueue;
class Controller;

// A timed action of a bot's or a boss's ActionQueue. Only the head is ticked: UpdateLogic
// once per frame, UpdatePhysic once per physics step. It ends itself through ExitAction,
// which calls FinishInQueue (the owner's FinishAction), so the next action is entered.
class AIAction {
 public:
  explicit AIAction(Controller* controller) : controller(controller) {}
  virtual ~AIAction() = default;

  Controller* controller = nullptr;
  // The queue the action was last added to (set by ActionQueue::AddAction); null before.
  ActionQueue* queue = nullptr;

  virtual void OnActionEnter() = 0;
  virtual void UpdatePhysic(float fixedDeltaTime) = 0;
  virtual void UpdateLogic(float deltaTime) = 0;
  virtual void ExitAction() = 0;
  virtual void OnPause() = 0;
  virtual void OnResume() = 0;

 protected:
  // The owner's FinishAction, reached through the queue: the head is dropped and the next
  // entered. For ExitAction overrides; nothing before the action was ever queued.
  void FinishInQueue();
};

}  // namespace Battle
