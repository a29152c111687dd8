#pragma once

namespace Battle {

class State;

// The current State of a bot, a mob or a boss. It does not own its states: the fighter keeps
// them for as long as the machine lives. A state may switch from inside its own hooks; the
// switch takes effect at once. Main thread.
class StateMachine {
 public:
  // None until the first switch, and after Clear.
  State* currentState = nullptr;

  // The current state's ExitState (when there is one), then `newState` becomes current and
  // its EnterState runs.
  void SwitchState(State& newState);
  // No state any more (a bot's last death), without exiting the old one.
  void Clear() { currentState = nullptr; }

  // The current state's ticks; nothing without one.
  void UpdateLogic();
  void UpdatePhysic();
};

}  // namespace Battle
