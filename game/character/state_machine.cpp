/*
 * Forwards ticks to one current state and swaps it on request.
 */
#include "game/character/state_machine.hpp"

#include "game/character/state.hpp"

namespace Battle {

void StateMachine::SwitchState(State& newState) {
  if (currentState) currentState->ExitState();
  // Set before EnterState, so a switch made inside that hook exits the new state.
  currentState = &newState;
  newState.EnterState();
}

void StateMachine::UpdateLogic() {
  if (currentState) currentState->UpdateLogic();
}

void StateMachine::UpdatePhysic() {
  if (currentState) currentState->UpdatePhysic();
}

}  // namespace Battle
