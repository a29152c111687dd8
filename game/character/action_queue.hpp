#pragma once

#include <cstddef>
#include <vector>

namespace Battle {

class AIAction;

// The first-in first-out queue of timed actions of a bot or a boss. It does not own its
// actions: the fighter keeps them (usually as members) for as long as the queue lives, and
// the same action may stand in the queue more than once. Only the head is entered and
// ticked; an action ends itself through AIAction::FinishInQueue, which calls FinishAction.
//
// Actions may add, finish or clear from inside their own hooks: every call works on the
// queue as it stands at that moment. Main thread.
class ActionQueue {
 public:
  // Room for a few actions from the start: the first one queued mid-fight allocates nothing.
  ActionQueue();

  // Appends the action; when the queue was empty it becomes the head and is entered
  // (OnActionEnter). The action remembers this queue as its own.
  void AddAction(AIAction& action);
  // Drops the head; the new head, if any, is entered. Nothing on an empty queue.
  void FinishAction();
  // Drops every action without entering or exiting any.
  void Clear();

  // The head's ticks; nothing on an empty queue.
  void UpdateLogic(float deltaTime);
  void UpdatePhysic(float fixedDeltaTime);
  // The head's OnPause / OnResume (the match pause).
  void Pause();
  void Resume();

  AIAction* Head() const { return count_ == 0 ? nullptr : slots_[head_]; }
  bool Empty() const { return count_ == 0; }
  std::size_t Count() const { return count_; }

 private:
  // A ring that grows only when it is full: actions coming and going through a queue of a
  // steady length allocate nothing, however long the fight.
  std::vector<AIAction*> slots_;
  std::size_t head_ = 0;
  std::size_t count_ = 0;
};

}  // namespace Battle
