#include "engine/core/real_time_waiter.hpp"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/monotonic_clock.hpp"

namespace {

using engine::ManualMonotonicClock;
using engine::MonotonicClock;
using engine::RealTimeWaiter;

// A thread that does one piece of work `delayMs` of real time after each order, as a plugin
// answers a request; the test moves the installed manual clock.
class RealTimeWaiterThreadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock = std::make_shared<ManualMonotonicClock>(1000);
    MonotonicClock::install(clock);
  }
  void TearDown() override {
    {
      std::lock_guard lock(waiter.mutex());
      stopping = true;
    }
    waiter.wake();
    if (worker.joinable()) worker.join();
    MonotonicClock::reset();
  }

  void startWorker() {
    worker = std::thread([this] {
      std::unique_lock lock(waiter.mutex());
      while (!stopping) {
        if (!due) {
          waiter.waitUntil(lock, std::nullopt, [this] { return stopping || due.has_value(); });
          continue;
        }
        if (!waiter.waitUntil(lock, *due, [this] { return stopping; })) {
          ++done;
          due.reset();
        }
      }
    });
  }

  // An order from the main thread, answered `delayMs` later.
  void order(std::int64_t delayMs) {
    {
      std::lock_guard lock(waiter.mutex());
      due = MonotonicClock::now() + delayMs;
    }
    waiter.wake();
  }

  int doneSoFar() {
    std::lock_guard lock(waiter.mutex());
    return done;
  }

  std::shared_ptr<ManualMonotonicClock> clock;
  RealTimeWaiter waiter;
  // Guarded by waiter.mutex().
  std::optional<std::int64_t> due;
  int done = 0;
  bool stopping = false;
  std::thread worker;
};

TEST_F(RealTimeWaiterThreadTest, WorkIsDoneAtTheMoveThatReachesItsMomentAndAtNoOther) {
  startWorker();
  order(150);
  for (int step = 1; step <= 14; ++step) {
    clock->advance(10);
    SCOPED_TRACE(step);
    EXPECT_EQ(doneSoFar(), 0);  // each move returns with the worker asleep again
  }
  clock->advance(10);  // 150 ms of real time
  EXPECT_EQ(doneSoFar(), 1);
  clock->advance(1000);
  EXPECT_EQ(doneSoFar(), 1);
}

TEST_F(RealTimeWaiterThreadTest, OneLongMovePassesEveryMomentItReaches) {
  startWorker();
  order(150);
  clock->advance(10000);
  EXPECT_EQ(doneSoFar(), 1);
}

TEST_F(RealTimeWaiterThreadTest, WorkDueNowIsDoneByTheTimeTheWaitersSettle) {
  startWorker();
  RealTimeWaiter::settleAll();
  order(0);
  RealTimeWaiter::settleAll();
  EXPECT_EQ(doneSoFar(), 1);
}

TEST_F(RealTimeWaiterThreadTest, AWakeEndsASleepWithoutItsMoment) {
  startWorker();
  order(60000);
  clock->advance(1);
  {
    std::lock_guard lock(waiter.mutex());
    stopping = true;
  }
  waiter.wake();
  worker.join();  // returns although the clock never reached the moment
  EXPECT_EQ(doneSoFar(), 0);
}

TEST(RealTimeWaiterSteadyTest, OnTheSteadyClockAMomentPassedEndsTheWaitAtOnce) {
  MonotonicClock::reset();
  RealTimeWaiter waiter;
  std::unique_lock lock(waiter.mutex());
  EXPECT_FALSE(waiter.waitUntil(lock, MonotonicClock::now() - 1, [] { return false; }));
  waiter.rest();
}

}  // namespace
