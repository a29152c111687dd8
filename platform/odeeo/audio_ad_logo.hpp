#pragma once

#include <cstdint>

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"

namespace engine {
class UiImage;
}

namespace platform::odeeo {

// The logo an audio ad shows while it plays: a dark badge with a note and "AD", and a bar
// along its foot that fills as the ad plays (real time). It never takes the pointer, so the
// controls under it keep working. Main thread.
class AudioAdLogo : public engine::Component {
 public:
  // Builds the badge's pieces on its object, which must carry a UiRect.
  void build(engine::Color progressColor, engine::Color visualization);
  // The ad started at `startMs` of the real-time clock and lasts `lengthMs`.
  void play(std::int64_t startMs, std::int64_t lengthMs);
  // 0 at the start, 1 at the end.
  float progress() const;

 protected:
  // Fills the bar each frame.
  void update() override;

 private:
  engine::UiImage* bar_ = nullptr;
  std::int64_t startMs_ = 0;
  std::int64_t lengthMs_ = 1;
};

}  // namespace platform::odeeo
