/*
 * Tracks each frame's real start and the deadline it should end on; FirstDelta sets both, so it
 * must run before the first Next.
 */
#include "app/frame_pacer.hpp"

#include <algorithm>
#include <utility>

namespace app {

FramePacer::FramePacer(bool headless, bool limited, Clock clock, SleepUntil sleepUntil)
    : headless_(headless),
      paced_(!headless || !limited),
      clock_(std::move(clock)),
      sleepUntil_(std::move(sleepUntil)) {}

double FramePacer::FirstDelta(int frameRate) {
  frameStart_ = clock_();
  deadline_ = frameStart_;
  return headless_ ? kHeadlessFrame : 1.0 / frameRate;
}

double FramePacer::Next(int frameRate) {
  if (!paced_) return kHeadlessFrame;
  // At 60 fps, a wake 5 ms late leaves about 11.7 ms until the next deadline.
  deadline_ += 1.0 / frameRate;
  sleepUntil_(deadline_);
  const double now = clock_();
  const double took = now - frameStart_;
  frameStart_ = now;
  // Too far behind to catch up smoothly: begin again from this frame.
  if (now - deadline_ > kMaxFrameDelta) deadline_ = now;
  return headless_ ? kHeadlessFrame : std::min(took, kMaxFrameDelta);
}

}  // namespace app
