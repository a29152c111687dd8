#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/tween.hpp"
#include "engine/core/component.hpp"

namespace engine {

// A short movement played once by name: the object's local scale going from one value to
// another over `length` seconds of game time (a popup springing open, a screen shrinking
// away).
struct AnimationClip {
  std::string name;
  float length = 0.0f;
  glm::vec3 scaleFrom{1.0f};
  glm::vec3 scaleTo{1.0f};
};

// The clips of one object and the one playing. Playing a clip stops the one before it where
// it stands. Main thread.
class ClipAnimation : public Component {
 public:
  // Replaces a clip of the same name.
  void addClip(const AnimationClip& clip);
  // Null when there is none by that name.
  const AnimationClip* clip(std::string_view name) const;
  // From its start; false (and nothing played) without a clip of that name.
  bool play(std::string_view name);
  bool isPlaying() const;

 private:
  std::vector<AnimationClip> clips_;
  TweenRef playing_;
};

}  // namespace engine
