#pragma once

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/ui/ui_pointer.hpp"

namespace engine {

// Pointer events of one rectangle as events others can bind to (touch zones, hold buttons),
// so a widget needs no class of its own to be told. Main thread.
class UiPointerEvents : public Component, public UiPointerHandler {
 public:
  Event<const UiPointer&> down;
  Event<const UiPointer&> up;
  Event<const UiPointer&> click;
  Event<const UiPointer&> enter;
  Event<const UiPointer&> exit;

  void pointerDown(const UiPointer& p) override { down.raise(p); }
  void pointerUp(const UiPointer& p) override { up.raise(p); }
  void pointerClick(const UiPointer& p) override { click.raise(p); }
  void pointerEnter(const UiPointer& p) override { enter.raise(p); }
  void pointerExit(const UiPointer& p) override { exit.raise(p); }
};

}  // namespace engine
