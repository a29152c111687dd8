#pragma once

#include <span>
#include <string_view>

namespace engine {

// One clip at one moment, as an animator layer shows it.
struct ClipSample {
  std::string_view clip;  // empty: shows nothing
  float normalizedTime = 0.0f;
  bool loop = false;
};

// What one animator layer shows this frame: its current clip, and during a cross-fade the
// clip it fades to with `blend` running from 0 to 1.
struct LayerPose {
  float weight = 1.0f;
  ClipSample current;
  ClipSample next;
  bool fading = false;
  float blend = 0.0f;
};

// A model posed by an animator (the skeletal figure). The animator on the same object or a
// parent hands over its layers, lowest first, once per animation update.
class PoseSink {
 public:
  virtual ~PoseSink() = default;
  virtual void applyAnimatorPose(std::span<const LayerPose> layers) = 0;
};

}  // namespace engine
