#include "engine/core/delayed_queue.hpp"

#include <atomic>
#include <functional>
#include <latch>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/monotonic_clock.hpp"

namespace {

using Action = std::function<void()>;
using Queue = engine::DelayedQueue<Action>;

class DelayedQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::clear();
    engine::Log::setPrinting(false);
    engine::MonotonicClock::install(clock);
  }
  void TearDown() override {
    engine::MonotonicClock::reset();
    engine::Log::setPrinting(true);
    engine::Log::clear();
  }

  std::size_t drain() {
    return queue.drain([](Action& a) { a(); });
  }
  Action record(std::string name) {
    return [this, name] { ran.push_back(name); };
  }

  std::shared_ptr<engine::ManualMonotonicClock> clock =
      std::make_shared<engine::ManualMonotonicClock>(1000);
  Queue queue{"test: ex="};
  std::vector<std::string> ran;
};

TEST_F(DelayedQueueTest, DueItemsRunInOrderPastOnesNotDueWhichKeepTheirPlaces) {
  queue.add(record("A"));
  queue.add(record("late"), 50);
  queue.add(record("B"));
  queue.add(record("sooner"), 20);
  queue.add(record("negative"), -5);
  EXPECT_EQ(drain(), 3u);
  EXPECT_EQ(ran, (std::vector<std::string>{"A", "B", "negative"}));
  clock->advance(19);
  EXPECT_EQ(drain(), 0u);
  clock->advance(1);
  queue.add(record("C"));
  drain();
  EXPECT_EQ(ran.back(), "C");
  EXPECT_EQ(ran[ran.size() - 2], "sooner");
  clock->advance(30);
  drain();
  EXPECT_EQ(ran.back(), "late");
  EXPECT_TRUE(queue.empty());
  EXPECT_EQ(drain(), 0u);
}

TEST_F(DelayedQueueTest, WorkAddedDuringAPassRunsInItUnlessDelayed) {
  queue.add([this] {
    ran.push_back("first");
    queue.add(record("no delay"));
    queue.add(record("one ms"), 1);
  });
  queue.add(record("second"));
  EXPECT_EQ(drain(), 3u);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "no delay"}));
  // The clock did not move: a delayed item added in the last pass is still not due.
  EXPECT_EQ(drain(), 0u);
  clock->advance(1);
  EXPECT_EQ(drain(), 1u);
  EXPECT_EQ(ran.back(), "one ms");
}

TEST_F(DelayedQueueTest, AThrowingItemIsLoggedAndEndsThePassKeepingTheRestInOrder) {
  struct Case {
    const char* name;
    Action thrower;
    const char* logged;
  };
  const Case cases[] = {
      {"std::exception", [] { throw std::runtime_error("boom"); }, "test: ex=boom"},
      {"anything else", [] { throw 42; }, "test: ex=unknown exception"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ran.clear();
    engine::Log::clear();
    queue.add(record("before"));
    queue.add(record("delayed"), 5);
    queue.add([&, thrower = c.thrower] {
      queue.add(record("added by the thrower"));
      thrower();
    });
    queue.add(record("after"));
    drain();
    EXPECT_EQ(ran, (std::vector<std::string>{"before"}));
    EXPECT_TRUE(engine::Log::contains(c.logged));
    clock->advance(5);
    drain();
    EXPECT_EQ(ran,
              (std::vector<std::string>{"before", "delayed", "after", "added by the thrower"}));
    EXPECT_TRUE(queue.empty());
  }
}

TEST_F(DelayedQueueTest, OnlyTheMonotonicClockTimesDelays) {
  // The wall clock is not read at all: a delay waits for its milliseconds of monotonic time,
  // and a clock that never goes back cannot make it wait longer.
  queue.add(record("two seconds"), 2000);
  clock->advance(-100000);  // refused
  clock->advance(1999);
  drain();
  EXPECT_TRUE(ran.empty());
  clock->advance(1);
  drain();
  EXPECT_EQ(ran, (std::vector<std::string>{"two seconds"}));
}

TEST_F(DelayedQueueTest, ClearDropsEverythingQueued) {
  auto capture = std::make_shared<int>(0);
  queue.add([capture] {}, 10);
  queue.add([capture] {});
  EXPECT_EQ(capture.use_count(), 3);
  queue.clear();
  EXPECT_EQ(capture.use_count(), 1);
  EXPECT_TRUE(queue.empty());
  EXPECT_EQ(drain(), 0u);
}

class DelayedQueueThreadTest : public DelayedQueueTest {};

// The lock is free while an item runs: an item that waits for another thread to add to the
// queue finishes (with the lock held it would wait for ever), and the added item runs in the
// same pass.
TEST_F(DelayedQueueThreadTest, AnotherThreadAddsWhileAnItemRuns) {
  queue.add([this] {
    std::thread other([this] { queue.add(record("from the other thread")); });
    other.join();
    ran.push_back("joined");
  });
  EXPECT_EQ(drain(), 2u);
  EXPECT_EQ(ran, (std::vector<std::string>{"joined", "from the other thread"}));
}

// Producers add, some items delayed, while this thread drains and moves the clock; every
// item runs once, on this thread, each producer's in its order.
TEST_F(DelayedQueueThreadTest, ProducersAddWhileOneThreadDrains) {
  constexpr int kProducers = 4;
  constexpr int kPerProducer = 1500;
  const std::thread::id drainer = std::this_thread::get_id();
  std::vector<std::vector<int>> seen(kProducers);  // touched by the items only
  bool offDrainer = false;
  std::latch start(kProducers + 1);
  std::atomic<int> finished{0};
  std::vector<std::thread> producers;
  for (int p = 0; p < kProducers; ++p) {
    producers.emplace_back([&, p] {
      start.arrive_and_wait();
      for (int i = 0; i < kPerProducer; ++i) {
        // One delay per producer, so none of its items can fall due before an earlier one.
        queue.add(
            [&, p, i] {
              offDrainer |= std::this_thread::get_id() != drainer;
              seen[p].push_back(i);
            },
            p % 2 ? 3 : 0);
      }
      finished.fetch_add(1);
    });
  }
  start.arrive_and_wait();
  // Until every item has run, however the threads are scheduled: each pass moves the clock on,
  // so the delayed ones fall due. Bounded, so that a lost item fails the test instead of
  // hanging it.
  const auto ranSoFar = [&] {
    std::size_t n = 0;
    for (const auto& s : seen) n += s.size();
    return n;
  };
  constexpr std::size_t kAll = static_cast<std::size_t>(kProducers) * kPerProducer;
  constexpr int kMaxPasses = 20'000'000;
  for (int pass = 0; (ranSoFar() < kAll || finished.load() < kProducers) && pass < kMaxPasses;
       ++pass) {
    // An empty pass leaves the core to the producers.
    if (drain() == 0) std::this_thread::yield();
    clock->advance(1);
  }
  for (auto& t : producers) t.join();
  EXPECT_FALSE(offDrainer);
  for (int p = 0; p < kProducers; ++p) {
    SCOPED_TRACE(p);
    ASSERT_EQ(seen[p].size(), static_cast<std::size_t>(kPerProducer));
    for (int i = 0; i < kPerProducer; ++i) ASSERT_EQ(seen[p][i], i);
  }
}

}  // namespace
