/*
 * Ends an action by dropping the head of its queue.
 */
#include "game/character/ai_action.hpp"

#include "game/character/action_queue.hpp"

namespace Battle {

void AIAction::FinishInQueue() {
  if (queue) queue->FinishAction();
}

}  // namespace Battle
