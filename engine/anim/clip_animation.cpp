#include "engine/anim/clip_animation.hpp"

#include <algorithm>

#include "engine/anim/tweens.hpp"
#include "engine/core/transform.hpp"

namespace engine {

void ClipAnimation::addClip(const AnimationClip& clip) {
  auto same = std::find_if(clips_.begin(), clips_.end(),
                           [&](const AnimationClip& c) { return c.name == clip.name; });
  if (same != clips_.end()) {
    *same = clip;
  } else {
    clips_.push_back(clip);
  }
}

const AnimationClip* ClipAnimation::clip(std::string_view name) const {
  auto found = std::find_if(clips_.begin(), clips_.end(),
                            [&](const AnimationClip& c) { return c.name == name; });
  return found == clips_.end() ? nullptr : &*found;
}

bool ClipAnimation::play(std::string_view name) {
  const AnimationClip* found = clip(name);
  if (!found) return false;
  playing_.kill();
  transform().localScale = found->scaleFrom;
  if (found->length <= 0.0f) {
    transform().localScale = found->scaleTo;
    return true;
  }
  playing_ = tween::scaleTo(transform(), found->scaleTo, found->length);
  return true;
}

bool ClipAnimation::isPlaying() const {
  return playing_.isAlive();
}

}  // namespace engine
