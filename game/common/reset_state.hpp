#pragma once

#include <string>

#include "engine/anim/state_behaviour.hpp"

namespace engine {
class Animator;
}

namespace Battle {

// A behaviour on states of a fighter's animation state machine: entering the state sets the
// bool parameter `stateName` to `status`. The authored machines clear "IsInteracting" with it
// on the states that follow an attack or a reaction, since no code does.
class ResetState : public engine::StateBehaviour {
 public:
  // The name the controllers' content gives it.
  static constexpr const char* kName = "ResetState";

  bool status = false;
  // The name of a bool parameter.
  std::string stateName;

  // Lets the animator make it from its content: {"stateName": "IsInteracting", "status":
  // false}. Params that do not read are logged and make a behaviour that does nothing.
  static void Register(engine::Animator& animator);

  void onStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                    int layer) override;
};

}  // namespace Battle
