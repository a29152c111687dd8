#pragma once

#include <functional>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/animator_state_info.hpp"

namespace engine {

class Animator;

// Code attached to states of a controller by name. Each animator makes its own instance per
// state from the factory registered under that name. Called during the animation update; it
// may set parameters and ask for play or crossFade (they apply at the next update), but must
// not destroy the animator's object.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  // Each does nothing here: a behaviour overrides the moments it takes.
  // When the state starts: at once for play, at the start of a cross-fade or transition.
  virtual void onStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/,
                            int /*layer*/) {}
  // When the state is left: at once for play, when a cross-fade away from it has finished.
  virtual void onStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/,
                           int /*layer*/) {}
};

// Makes a behaviour from the "params" object written next to its name in the controller.
using StateBehaviourFactory =
    std::function<std::unique_ptr<StateBehaviour>(const nlohmann::json& params)>;

}  // namespace engine
