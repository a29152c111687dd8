#include "engine/core/wall_clock.hpp"

#include <atomic>
#include <cstdint>
#include <latch>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t kFirstMs = 1'000'000;

// Another thread reads the clock while the test thread swaps clocks in and out, as a test's
// set-up and tear-down do while a worker of the previous test may still be reading.
TEST(WallClockThreadTest, ReadingWhileClocksAreSwappedNeverTouchesAFreedClock) {
  constexpr int kSwaps = 20'000;
  engine::WallClock::install(std::make_shared<engine::ManualWallClock>(kFirstMs));
  std::latch started(1);
  std::atomic<bool> stop{false};
  std::atomic<int> wrong{0};
  std::thread reader([&] {
    started.count_down();
    while (!stop.load()) {
      const std::int64_t ms = engine::WallClock::current().utcMilliseconds();
      // Only the installed clocks (kFirstMs and up) or the system clock (far later) are valid.
      if (ms < kFirstMs) wrong.fetch_add(1);
    }
  });
  started.wait();
  for (int i = 1; i <= kSwaps; ++i) {
    engine::WallClock::install(std::make_shared<engine::ManualWallClock>(kFirstMs + i));
    if (i % 100 == 0) engine::WallClock::reset();
  }
  stop = true;
  reader.join();
  engine::WallClock::reset();
  EXPECT_EQ(wrong.load(), 0);
}

TEST(WallClockTest, CurrentFollowsWhatIsInstalled) {
  auto manual = std::make_shared<engine::ManualWallClock>(kFirstMs, 120);
  engine::WallClock::install(manual);
  EXPECT_EQ(engine::WallClock::current().utcMilliseconds(), kFirstMs);
  manual->advance(5);
  EXPECT_EQ(engine::WallClock::current().utcMilliseconds(), kFirstMs + 5);
  EXPECT_EQ(engine::WallClock::current().localOffsetMinutes(0), 120);
  engine::WallClock::reset();
  // The system clock again: some time after 2020.
  EXPECT_GT(engine::WallClock::current().utcMilliseconds(), 1'577'836'800'000LL);
}

}  // namespace
