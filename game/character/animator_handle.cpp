/*
 * Forwards animation requests to the animator that Initialize finds on the model's own object.
 * Apart from DeactiveCharacter, the later calls test that pointer first, so a model without an
 * animator logs an error at Initialize and then ignores speed, parameter and clip requests.
 */
#include "game/character/animator_handle.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace Battle {

void AnimatorHandle::Initialize(Controller* owner) {
  animator = gameObject().get<engine::Animator>();
  controller = owner;
  if (!animator) {
    engine::logError("model '" + gameObject().name() + "' has no animation state machine");
  }
}

void AnimatorHandle::PauseAnimator() {
  if (animator) animator->setSpeed(0.0f);
}

void AnimatorHandle::ResumeAnimator() {
  if (animator) animator->setSpeed(1.0f);
}

void AnimatorHandle::DeactiveCharacter() {
  gameObject().setActive(false);
}

void AnimatorHandle::SetFloat(std::string_view name, float value) {
  if (animator) animator->setFloat(name, value);
}

void AnimatorHandle::SetBool(std::string_view name, bool value) {
  if (animator) animator->setBool(name, value);
}

void AnimatorHandle::PlayAnimation(std::string_view stateName, float normalizedTransitionDuration,
                                   int layer, bool isInteracting) {
  if (!animator) return;
  animator->crossFade(stateName, normalizedTransitionDuration, layer);
  // Written on every call, so a clip played with false also clears a true left by the clip before
  // it.
  animator->setBool("IsInteracting", isInteracting);
}

}  // namespace Battle
