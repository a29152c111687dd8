#pragma once

#include <string_view>

#include "engine/core/component.hpp"

namespace engine {
class Animator;
}

namespace Battle {

class Controller;

// Wraps the animation state machine of a fighter's model (on the model object).
class AnimatorHandle : public engine::Component {
 public:
  // The animation state machine of this object.
  engine::Animator* animator = nullptr;
  Controller* controller = nullptr;

  // Takes the animation state machine of its own object and stores the controller.
  virtual void Initialize(Controller* owner);
  virtual void ResetAnimator() = 0;
  // No framework code calls it.
  virtual void UpdateLogic() = 0;
  // Animation speed 0 / 1.
  virtual void PauseAnimator();
  virtual void ResumeAnimator();
  // Hides the model object.
  virtual void DeactiveCharacter();

  void SetFloat(std::string_view name, float value);
  void SetBool(std::string_view name, bool value);
  // Cross-fades to the state on the layer over the normalized duration, then sets the
  // animator bool "IsInteracting". Player, bots and mobs pass 0.1 on layer 1.
  void PlayAnimation(std::string_view stateName, float normalizedTransitionDuration, int layer,
                     bool isInteracting);
};

}  // namespace Battle
