#include "app/frame_pacer.hpp"

#include <algorithm>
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

// Every sleep wakes a little late, as real ones do: the lateness is made up by the next
// frame, so 600 frames at 60 a second still take 10 s, not 10.3 s.
TEST(FramePacerTest, OversleepingDoesNotSlowTheFrameRate) {
  FakeTime time;
  FramePacer pacer(
      false, true, [&] { return time.now; },
      [&](double until) { time.now = std::max(time.now, until) + 0.0005; });
  pacer.FirstDelta(60);
  double played = 0.0;
  for (int i = 0; i < 600; ++i) {
    time.now += 0.004;  // the frame's work
    played += pacer.Next(60);
  }
  EXPECT_NEAR(time.now - 100.0, 10.0, 0.001);
  EXPECT_NEAR(played, 10.0, 0.001);
}

TEST(FramePacerTest, AfterAStallTheDeadlinesStartOverInsteadOfRacing) {
  FakeTime time;
  FramePacer pacer = time.pacer(false, true);
  pacer.FirstDelta(60);
  time.now += 2.0;  // the window was dragged
  EXPECT_DOUBLE_EQ(pacer.Next(60), FramePacer::kMaxFrameDelta);
  time.sleeps.clear();
  const double resumed = time.now;
  pacer.Next(60);
  // A full period after the stall, not at once to catch up on 120 missed frames.
  ASSERT_EQ(time.sleeps.size(), 1u);
  EXPECT_NEAR(time.sleeps[0], resumed + 1.0 / 60.0, 1e-9);
}

}  // namespace
