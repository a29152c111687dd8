/*
 * Keeps two flags for a button: a press handed out once, and a hold lasting from pointer down to
 * pointer up.
 */
#include "game/player/touch_button.hpp"

#include "engine/core/game_object.hpp"

namespace Battle {

bool TouchButton::GetButtonDown() {
  const bool pressed = buttonPressed;
  buttonPressed = false;
  return pressed;
}

void TouchButton::SetActive(bool active) {
  gameObject().setActive(active);
}

void TouchButton::pointerDown(const engine::UiPointer& /*pointer*/) {
  buttonPressed = true;
  buttonHeld = true;
}

void TouchButton::pointerUp(const engine::UiPointer& /*pointer*/) {
  buttonPressed = false;
  buttonHeld = false;
}

}  // namespace Battle
