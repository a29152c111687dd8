#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/key.hpp"
#include "engine/input/touch.hpp"

namespace engine {

// The player's keys, pointer and touches as seen in the current frame. What happened since
// the previous frame (from SDL events in a window, or injected by tests) is applied at the
// start of the frame, so a key injected between two frames reads as pressed for exactly the
// next frame and as held until its release is applied. Main thread.
class Input {
 public:
  // Down now (a key pressed and released within one frame is not held).
  static bool held(Key key);
  // Went down this frame.
  static bool pressed(Key key);
  // Went up this frame.
  static bool released(Key key);

  // -1, 0 or 1. "Horizontal": Left or A against Right or D; "Vertical": Down or S against
  // Up or W. Another name reads 0 and is logged once.
  static float axis(std::string_view name);

  // The mouse (finger 0): its last known position, in screen pixels (origin bottom-left).
  static glm::vec2 pointerPosition();
  // Finger 0 went down / is down / went up this frame.
  static bool pointerDown();
  static bool pointerHeld();
  static bool pointerUp();

  // The fingers down this frame, and those lifted this frame, by id.
  static const std::vector<Touch>& touches();
  static const Touch* touch(int id);

  // UTF-8 text typed this frame (for input fields).
  static const std::string& textTyped();

  // Queue an event for the start of the next frame. SDL events take the same road.
  static void injectKeyDown(Key key);
  static void injectKeyUp(Key key);
  static void injectPointerMove(glm::vec2 position, int id = 0);
  static void injectPointerDown(glm::vec2 position, int id = 0);
  static void injectPointerUp(glm::vec2 position, int id = 0);
  static void injectText(std::string_view utf8);

 private:
  friend class InputService;
  // Drops last frame's edges and ended touches, then applies the queued events in order.
  static void beginFrame();
};

}  // namespace engine
