#pragma once

#include <glm/vec2.hpp>

namespace engine {

// One finger or the mouse as the UI sees it, in screen pixels (see Screen).
struct UiPointer {
  // Fingers keep the id their platform gave them; on the desktop the mouse is finger 0.
  static constexpr int kMouseId = 0;
  int id = kMouseId;
  glm::vec2 position{0.0f};
};

// What a widget implements to hear the pointer. The UI service calls these on the main thread
// at the start of the frame, before fixed steps and updates, for the widget under the pointer
// that implements this (the topmost hit rectangle or its nearest parent that listens).
//
// down and up go to the widget the press began on; click follows up when the pointer is
// released over that same widget; enter and exit track the widget under a finger while it
// touches (a finger that goes down enters, one that lifts exits). Handlers may activate, hide or
// destroy widgets.
class UiPointerHandler {
 public:
  virtual ~UiPointerHandler() = default;
  // Each does nothing here: a widget overrides the events it takes.
  virtual void pointerDown(const UiPointer& /*pointer*/) {}
  virtual void pointerUp(const UiPointer& /*pointer*/) {}
  virtual void pointerClick(const UiPointer& /*pointer*/) {}
  virtual void pointerEnter(const UiPointer& /*pointer*/) {}
  virtual void pointerExit(const UiPointer& /*pointer*/) {}
};

}  // namespace engine
