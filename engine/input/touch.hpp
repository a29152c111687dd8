#pragma once

#include <glm/vec2.hpp>

namespace engine {

// One finger on the screen (on the desktop the mouse is finger 0). Positions in screen
// pixels, origin bottom-left, y up (see Screen).
struct Touch {
  enum class Phase { Began, Moved, Stationary, Ended };

  int id = 0;
  glm::vec2 position{0.0f, 0.0f};
  // Movement since the previous frame.
  glm::vec2 delta{0.0f, 0.0f};
  // Ended wins over Began when the finger went down and up within one frame.
  Phase phase = Phase::Began;
  // Went down this frame (true also when it was lifted in the same frame).
  bool began = false;
  // Lifted this frame; the touch is gone next frame.
  bool ended = false;
};

}  // namespace engine
