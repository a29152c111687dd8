#pragma once

#include <vector>

#include "engine/core/component.hpp"

namespace engine {
class UiImage;
}

namespace Battle {

// A fade overlay: its images go to opaque black and back, each over a second. Nothing in the
// game uses it yet. Main thread.
class CinematicScreen : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 1.0f;

  std::vector<engine::UiImage*> outer;

  // Every image of `outer` fades to opaque black.
  void Active();
  // Every image of `outer` fades to transparent black.
  void Deactive();
};

}  // namespace Battle
