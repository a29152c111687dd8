/*
 * Turns the enter and exit events of two screen zones into a steering value, and clears that value
 * late in a frame without fingers.
 */
#include "game/player/static_thumb.hpp"

#include <algorithm>

#include "engine/input/input.hpp"
#include "engine/ui/ui_pointer_events.hpp"

namespace Battle {
namespace {

template <class Enter, class Exit>
void bind(engine::UiPointerEvents& zone, Enter onEnter, Exit onExit, auto& binding) {
  binding.zone = zone.handle();
  binding.enter = zone.enter.subscribe([onEnter](const engine::UiPointer&) { onEnter(); });
  binding.exit = zone.exit.subscribe([onExit](const engine::UiPointer&) { onExit(); });
}

}  // namespace

void StaticThumb::BindZones(engine::UiPointerEvents& left, engine::UiPointerEvents& right) {
  // Old subscriptions go first, so binding again does not leave earlier zones steering.
  Unbind();
  // The callbacks test a handle instead of keeping `this`, so an event after the component's end
  // does nothing.
  auto self = handleAs<StaticThumb>();
  bind(
      left,
      [self] {
        if (self) self->LeftEnter();
      },
      [self] {
        if (self) self->InputExit();
      },
      left_);
  bind(
      right,
      [self] {
        if (self) self->RightEnter();
      },
      [self] {
        if (self) self->InputExit();
      },
      right_);
}

void StaticThumb::Unbind() {
  for (Binding* b : {&left_, &right_}) {
    // A zone may be gone already; the cast then gives null and only the binding is cleared.
    if (auto* zone = dynamic_cast<engine::UiPointerEvents*>(b->zone.get())) {
      zone->enter.unsubscribe(b->enter);
      zone->exit.unsubscribe(b->exit);
    }
    *b = Binding{};
  }
}

void StaticThumb::lateUpdate() {
  const auto& touches = engine::Input::touches();
  // A touch that has ended can still be listed and must not count.
  const bool touching =
      std::any_of(touches.begin(), touches.end(), [](const engine::Touch& t) { return !t.ended; });
  if (!touching) horizontal = 0.0f;
}

}  // namespace Battle
