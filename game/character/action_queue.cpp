#include "game/character/action_queue.hpp"

#include "game/character/ai_action.hpp"

namespace Battle {

void ActionQueue::AddAction(AIAction& action) {
  action.queue = this;
  const bool wasEmpty = actions_.empty();
  // Appended before it is entered, so an action that ends in its own OnActionEnter finishes
  // as the head it is.
  actions_.push_back(&action);
  if (wasEmpty) action.OnActionEnter();
}

void ActionQueue::FinishAction() {
  if (actions_.empty()) return;
  actions_.pop_front();
  if (AIAction* next = Head()) next->OnActionEnter();
}

void ActionQueue::Clear() {
  actions_.clear();
}

void ActionQueue::UpdateLogic(float deltaTime) {
  if (AIAction* head = Head()) head->UpdateLogic(deltaTime);
}

void ActionQueue::UpdatePhysic(float fixedDeltaTime) {
  if (AIAction* head = Head()) head->UpdatePhysic(fixedDeltaTime);
}

void ActionQueue::Pause() {
  if (AIAction* head = Head()) head->OnPause();
}

void ActionQueue::Resume() {
  if (AIAction* head = Head()) head->OnResume();
}

}  // namespace Battle
