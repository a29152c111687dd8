#pragma once

namespace engine {

// Turns SDL's queued events into input events (keys, the mouse as finger 0, typed text), a
// window close into a quit request and the window's focus into the engine's focus hook. Main
// thread; needs SDL's video system started (the window backend does that).
class SdlEventPump {
 public:
  void pump();
};

}  // namespace engine
