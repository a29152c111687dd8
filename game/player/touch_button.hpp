#pragma once

#include "engine/core/component.hpp"
#include "engine/ui/ui_pointer.hpp"

namespace Battle {

// An on-screen button the player's input reads (jump, attack, skill, dash). A press is kept
// until it is read once; a tap whose down and up both come before the next read is lost,
// because the up clears the press. Needs a UiRect and a graphic that catches the pointer.
// Main thread.
class TouchButton : public engine::Component, public engine::UiPointerHandler {
 public:
  // One press, consumed by GetButtonDown.
  bool buttonPressed = false;
  bool buttonHeld = false;

  bool GetButtonDown();
  bool GetButton() const { return buttonHeld; }
  // Shows or hides the button.
  void SetActive(bool active);

  void pointerDown(const engine::UiPointer& pointer) override;
  void pointerUp(const engine::UiPointer& pointer) override;
};

}  // namespace Battle
