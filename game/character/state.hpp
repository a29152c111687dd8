#pragma once

#include <string>
#include <utility>

namespace Battle {

class Controller;

// A state of a fighter's state machine (bots, mobs, bosses). The owner calls UpdateLogic once
// per frame and UpdatePhysic once per physics step while the state is current.
class State {
 public:
  State(Controller* controller, std::string stateName)
      : stateName(std::move(stateName)), controller(controller) {}
  virtual ~State() = default;

  // For identification and logging only.
  std::string stateName;
  Controller* controller = nullptr;

  virtual void EnterState() = 0;
  virtual void UpdateLogic() = 0;
  virtual void UpdatePhysic() = 0;
  virtual void ExitState() = 0;
};

}  // namespace Battle
