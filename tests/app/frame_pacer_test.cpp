#include "app/frame_pacer.hpp"

#include <vector>

#include <gtest/gtest.h>

namespace {

using app::FramePacer;

// A clock that moves only when the loop sleeps or a frame is said to take time.
struct FakeTime {
  double now = 100.0;
  std::vector<double> sleeps;  // the times slept until
  FramePacer pacer(bool headless, bool limited) {
    return FramePacer(
        headless, limited, [this] { return now; },
        [this](double until) {
          sleeps.push_back(until);
          if (until > now) now = until;
        });
  }
};

TEST(FramePacerTest, AHeadlessRunWithALimitStepsAsFastAsItCan) {
  FakeTime time;
  FramePacer pacer = time.pacer(true, true);
  EXPECT_FALSE(pacer.paced());
  EXPECT_DOUBLE_EQ(pacer.FirstDelta(60), FramePacer::kHeadlessFrame);
  for (int i = 0; i < 600; ++i) EXPECT_DOUBLE_EQ(pacer.Next(60), FramePacer::kHeadlessFrame);
  EXPECT_TRUE(time.sleeps.empty());
}

TEST(FramePacerTest, AHeadlessRunWithoutALimitKeepsItsFramesButWaitsForTheClock) {
  FakeTime time;
  FramePacer pacer = time.pacer(true, false);
  EXPECT_TRUE(pacer.paced());
  pacer.FirstDelta(60);
  for (int i = 0; i < 60; ++i) {
    time.now += 0.002;  // the frame's work
    EXPECT_DOUBLE_EQ(pacer.Next(60), FramePacer::kHeadlessFrame);
  }
  // 60 frames at 60 a second took a second of real time, not 0.12 s.
  EXPECT_NEAR(time.now - 100.0, 1.0, 1e-9);
  EXPECT_EQ(time.sleeps.size(), 60u);
}

TEST(FramePacerTest, AWindowFrameLastsWhatTheLastOneTookUpToAQuarterSecond) {
  FakeTime time;
  FramePacer pacer = time.pacer(false, true);
  EXPECT_TRUE(pacer.paced());
  EXPECT_DOUBLE_EQ(pacer.FirstDelta(50), 0.02);
  time.now += 0.005;
  EXPECT_NEAR(pacer.Next(50), 0.02, 1e-9);  // slept out to the frame's end
  time.now += 3.0;                          // a stall: the window was dragged
  EXPECT_DOUBLE_EQ(pacer.Next(50), FramePacer::kMaxFrameDelta);
}

}  // namespace
