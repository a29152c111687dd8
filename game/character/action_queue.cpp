#include "game/character/action_queue.hpp"

#include "game/character/ai_action.hpp"

namespace Battle {

namespace {
constexpr std::size_t kFirstSlots = 4;
}  // namespace

ActionQueue::ActionQueue() : slots_(kFirstSlots, nullptr) {}

void ActionQueue::AddAction(AIAction& action) {
  action.queue = this;
  const bool wasEmpty = count_ == 0;
  if (count_ == slots_.size()) {
    // Full: the same actions in order, head first, in a ring twice the size.
    std::vector<AIAction*> grown(slots_.size() * 2, nullptr);
    for (std::size_t i = 0; i < count_; ++i) grown[i] = slots_[(head_ + i) % slots_.size()];
    slots_.swap(grown);
    head_ = 0;
  }
  // Appended before it is entered, so an action that ends in its own OnActionEnter finishes
  // as the head it is.
  slots_[(head_ + count_) % slots_.size()] = &action;
  ++count_;
  if (wasEmpty) action.OnActionEnter();
}

void ActionQueue::FinishAction() {
  if (count_ == 0) return;
  slots_[head_] = nullptr;
  head_ = (head_ + 1) % slots_.size();
  --count_;
  if (AIAction* next = Head()) next->OnActionEnter();
}

void ActionQueue::Clear() {
  for (AIAction*& slot : slots_) slot = nullptr;
  head_ = 0;
  count_ = 0;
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
