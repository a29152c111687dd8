#pragma once

#include "engine/core/component.hpp"

namespace engine {

// Keeps its object's rectangle on the part of the screen free of notches and rounded corners
// (Screen::safeArea), for the UI that must stay reachable. Its parent should cover the whole
// canvas. Needs a UiRect on the same object. Main thread.
class UiSafeArea : public Component {
 public:
  // Anchors the rectangle to the safe area now; done when enabled and every frame after.
  void apply();

 protected:
  void onEnable() override { apply(); }
  void update() override { apply(); }
};

}  // namespace engine
