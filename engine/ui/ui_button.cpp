/*
 * Pointer clicks and scripted clicks pass through the same check before anything is raised.
 */
#include "engine/ui/ui_button.hpp"

namespace engine {

void UiButton::click() {
  if (interactable && isActiveAndEnabled()) clicked.raise();
}

void UiButton::pointerClick(const UiPointer& /*pointer*/) {
  click();
}

}  // namespace engine
