#pragma once

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/ui/ui_pointer.hpp"

namespace engine {

// A clickable rectangle: a press released over it raises `clicked`, unless the button is not
// interactable (or disabled, or on an inactive object). Main thread.
class UiButton : public Component, public UiPointerHandler {
 public:
  bool interactable = true;
  // Handlers run at the start of the frame (see UiPointerHandler).
  Event<> clicked;

  // Raises `clicked` as a press would (for keyboard shortcuts and tests) when it could click.
  void click();

  void pointerClick(const UiPointer& pointer) override;
};

}  // namespace engine
