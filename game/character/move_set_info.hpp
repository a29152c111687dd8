#pragma once

#include <string>

namespace engine {
struct AudioClip;
}

namespace Battle {

// One step of a weapon's combo.
struct MoveSetInfo {
  // The animator state the step plays.
  std::string animationName;
  // Played when the step starts; may be null.
  const engine::AudioClip* activeSound = nullptr;
  // Carried in the step's hits; may be null.
  const engine::AudioClip* impactSound = nullptr;
  float stunTime = 0.0f;
  float stunForce = 0.0f;
};

}  // namespace Battle
