#pragma once

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"

namespace engine {
class UiPointerEvents;
}

namespace Battle {

// The two screen zones that steer the player: a finger on the left zone reads -1, on the
// right +1, off both 0. Main thread.
class StaticThumb : public engine::Component {
 public:
  float horizontal = 0.0f;

  void LeftEnter() { horizontal = -1.0f; }
  void RightEnter() { horizontal = 1.0f; }
  void InputExit() { horizontal = 0.0f; }

  // Binds the zones' pointer events: a finger that goes down on a zone or slides onto it
  // enters it, one that lifts or slides off exits.
  void BindZones(engine::UiPointerEvents& left, engine::UiPointerEvents& right);

 protected:
  // Late in each frame: with no finger on the screen the value returns to 0, whatever the
  // zones missed.
  void lateUpdate() override;
  void onDestroy() override { Unbind(); }

 private:
  void Unbind();

  struct Binding {
    engine::Handle<engine::Component> zone;
    engine::EventToken enter = 0;
    engine::EventToken exit = 0;
  };
  Binding left_;
  Binding right_;
};

}  // namespace Battle
