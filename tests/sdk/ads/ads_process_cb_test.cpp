#include "sdk/ads/ads_process_cb.hpp"

#include <cstdint>
#include <latch>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using testing_support::EngineTest;

class AdsProcessCBTest : public EngineTest {
 protected:
  AdsProcessCB& addQueueObject(const char* name = "AdsProcessCB") {
    return scene().create(name).add<AdsProcessCB>();
  }
  std::int64_t now() { return clock().utcMilliseconds(); }

  std::vector<std::string> ran;
  auto record(std::string name) {
    return [this, name] { ran.push_back(name); };
  }
};

TEST_F(AdsProcessCBTest, DueItemsRunInOrderOfAddingPastOnesNotDue) {
  addQueueObject();
  AdsProcessCB& queue = AdsProcessCB::Instance();
  queue.Enqueue(record("A"));
  queue.Enqueue(record("later"), 5.0f);
  queue.Enqueue(record("B"));
  queue.Enqueue(nullptr);  // removed and skipped
  queue.Enqueue(record("C"), 0.0005f);
  EXPECT_TRUE(ran.empty());
  step();
  EXPECT_EQ(ran, (std::vector<std::string>{"A", "B", "C"}));
  run(4.9);
  EXPECT_EQ(ran.size(), 3u);
  run(0.2);
  EXPECT_EQ(ran, (std::vector<std::string>{"A", "B", "C", "later"}));
  run(1.0);
  EXPECT_EQ(ran.size(), 4u);  // each runs once
}

TEST_F(AdsProcessCBTest, DelayedItemRunsInTheFirstFrameAtOrAfterItsTime) {
  AdsProcessCB& queue = addQueueObject();
  step();
  const std::int64_t added = now();
  std::int64_t ranAt = -1;
  queue.Enqueue([&] { ranAt = now(); }, 2.0f);
  std::int64_t lastFrameBefore = added;
  for (int frame = 0; frame < 200 && ranAt < 0; ++frame) {
    lastFrameBefore = now();
    step();
  }
  ASSERT_GE(ranAt, 0);
  EXPECT_GE(ranAt - added, 2000);
  EXPECT_LT(lastFrameBefore - added, 2000);  // the frame before was too early
  EXPECT_EQ(queue.tcurr, ranAt);
}

TEST_F(AdsProcessCBTest, ActionsAddedDuringAPassRunInItUnlessDelayed) {
  AdsProcessCB& queue = addQueueObject();
  queue.Enqueue([&] {
    ran.push_back("first");
    AdsProcessCB::Instance().Enqueue(record("no delay"));
    AdsProcessCB::Instance().Enqueue(record("one ms"), 0.001f);
    AdsProcessCB::Instance().Enqueue(record("truncated to none"), 0.0005f);
  });
  step();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "no delay", "truncated to none"}));
  step();
  EXPECT_EQ(ran.back(), "one ms");

  // An action that puts itself back with a delay runs once per frame.
  int runs = 0;
  std::function<void()> again = [&] {
    ++runs;
    queue.Enqueue(again, 0.001f);
  };
  queue.Enqueue(again);
  stepFrames(3);
  EXPECT_EQ(runs, 3);
}

TEST_F(AdsProcessCBTest, AThrowingActionIsLoggedAndLeavesTheRestForTheNextFrame) {
  addQueueObject();
  int throws = 0;
  AdsProcessCB::Enqueue(record("before"));
  AdsProcessCB::Enqueue([&] {
    ++throws;
    AdsProcessCB::Enqueue(record("added by the thrower"));
    throw std::runtime_error("boom");
  });
  AdsProcessCB::Enqueue(record("after"));
  AdsProcessCB::Enqueue(record("one ms"), 0.001f);  // not due in the first frame
  AdsProcessCB::Enqueue(record("last"));
  step();
  EXPECT_EQ(ran, (std::vector<std::string>{"before"}));
  EXPECT_TRUE(engine::Log::contains("mysdk: ex=boom"));
  step();
  // The rest keep their places in the queue, the delayed one among them.
  EXPECT_EQ(
      ran, (std::vector<std::string>{"before", "after", "one ms", "last", "added by the thrower"}));
  EXPECT_EQ(throws, 1);

  // The same with nothing delayed in the queue.
  ran.clear();
  AdsProcessCB::Enqueue([] { throw std::logic_error("again"); });
  AdsProcessCB::Enqueue(record("x"));
  AdsProcessCB::Enqueue(record("y"));
  step();
  EXPECT_TRUE(ran.empty());
  EXPECT_TRUE(engine::Log::contains("mysdk: ex=again"));
  AdsProcessCB::Enqueue(record("z"));
  step();
  EXPECT_EQ(ran, (std::vector<std::string>{"x", "y", "z"}));
}

TEST_F(AdsProcessCBTest, InstanceThrowsUntilTheQueueObjectExists) {
  EXPECT_FALSE(AdsProcessCB::Exists());
  try {
    AdsProcessCB::Instance();
    FAIL() << "no throw";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("missing from the scene"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("add"), std::string::npos);
  }
  // The queue itself is there before any component; nothing drains it yet.
  AdsProcessCB::Enqueue(record("early"));
  step();
  EXPECT_TRUE(ran.empty());

  AdsProcessCB& queue = addQueueObject();
  EXPECT_TRUE(AdsProcessCB::Exists());
  EXPECT_EQ(&AdsProcessCB::Instance(), &queue);
  step();
  EXPECT_EQ(ran, (std::vector<std::string>{"early"}));
}

TEST_F(AdsProcessCBTest, ASecondComponentStaysUnregisteredAndADestroyedOneLetsGo) {
  AdsProcessCB& first = addQueueObject("first");
  AdsProcessCB& second = addQueueObject("second");
  EXPECT_EQ(&AdsProcessCB::Instance(), &first);
  AdsProcessCB::Enqueue(record("A"));
  step();
  EXPECT_EQ(ran, (std::vector<std::string>{"A"}));  // drained once, by whichever came first

  scene().destroy(first.gameObject());
  step();
  EXPECT_FALSE(AdsProcessCB::Exists());
  EXPECT_THROW(AdsProcessCB::Instance(), std::runtime_error);
  AdsProcessCB::Enqueue(record("B"));
  step();
  EXPECT_EQ(ran.back(), "B");  // the unregistered one still drains the queue
  EXPECT_GT(second.tcurr, 0);

  scene().destroy(second.gameObject());
  step();
  AdsProcessCB& third = addQueueObject("third");
  EXPECT_EQ(&AdsProcessCB::Instance(), &third);
}

TEST_F(AdsProcessCBTest, QueueAndRegistrationDoNotOutliveTheEngine) {
  addQueueObject();
  AdsProcessCB::Enqueue(record("stale"), 10.0f);
  restartEngine();
  EXPECT_FALSE(AdsProcessCB::Exists());
  addQueueObject();
  run(11.0);
  EXPECT_TRUE(ran.empty());
}

TEST_F(AdsProcessCBTest, AnItemFromABackgroundThreadRunsNextFrameOnTheMainThread) {
  addQueueObject();
  std::thread::id ranOn;
  std::thread producer(
      [&] { AdsProcessCB::Instance().Enqueue([&] { ranOn = std::this_thread::get_id(); }); });
  producer.join();
  step();
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(AdsProcessCBTest, AWallClockSetBackDoesNotStallADelayedItem) {
  AdsProcessCB& queue = addQueueObject();
  std::int64_t ranAt = -1;
  queue.Enqueue([&] { ranAt = now(); }, 2.0f);
  step();
  clock().set(kStartUtcMs - 3600 * 1000);  // an hour back
  run(1.9);
  EXPECT_EQ(ranAt, -1);
  run(0.2);
  ASSERT_GE(ranAt, 0);
  // tcurr still tells the wall time of the pass.
  EXPECT_EQ(queue.tcurr, ranAt);
}

TEST_F(AdsProcessCBTest, CreateInSceneMakesOneQueueKeptAcrossLoads) {
  AdsProcessCB& queue = AdsProcessCB::CreateInScene(scene());
  EXPECT_EQ(&AdsProcessCB::Instance(), &queue);
  EXPECT_EQ(queue.gameObject().name(), AdsProcessCB::kObjectName);
  EXPECT_EQ(&AdsProcessCB::CreateInScene(scene()), &queue);
  engine().loadScene([](engine::Scene& s) { s.create("Level"); });
  stepFrames(2);
  ASSERT_TRUE(AdsProcessCB::Exists());
  EXPECT_EQ(&AdsProcessCB::Instance(), &queue);
  AdsProcessCB::Enqueue(record("after the load"));
  step();
  EXPECT_EQ(ran, (std::vector<std::string>{"after the load"}));
}

class AdsProcessCBThreadTest : public AdsProcessCBTest {};

// An action may wait on a thread that adds to the queue: the lock is not held while it runs.
TEST_F(AdsProcessCBThreadTest, AProducerNeverWaitsOnARunningAction) {
  addQueueObject();
  AdsProcessCB::Enqueue([this] {
    std::thread producer([this] { AdsProcessCB::Enqueue(record("from the producer")); });
    producer.join();
    ran.push_back("joined");
  });
  step();
  EXPECT_EQ(ran, (std::vector<std::string>{"joined", "from the producer"}));
}

// Producers add (some items delayed, some adding more when they run) while the main thread
// steps frames; every item runs once, on the main thread, each producer's in its order.

TEST_F(AdsProcessCBThreadTest, ProducersAddWhileTheMainThreadDrains) {
  addQueueObject();
  constexpr int kProducers = 6;
  constexpr int kPerProducer = 2000;
  const std::thread::id mainThread = std::this_thread::get_id();
  // Touched only by actions, which must all run on the main thread.
  std::vector<std::vector<int>> seen(kProducers);
  int followUps = 0;
  bool offMainThread = false;

  std::latch start(kProducers + 1);
  std::vector<std::thread> producers;
  for (int p = 0; p < kProducers; ++p) {
    producers.emplace_back([&, p] {
      start.arrive_and_wait();
      for (int i = 0; i < kPerProducer; ++i) {
        auto action = [&, p, i] {
          offMainThread |= std::this_thread::get_id() != mainThread;
          seen[p].push_back(i);
          if (i % 100 == 0) AdsProcessCB::Enqueue([&] { ++followUps; });
        };
        // A producer's items share one delay, so none of them can fall due before an
        // earlier one: their order must survive.
        AdsProcessCB::Instance().Enqueue(action, p % 2 ? 0.001f : 0.0f);
      }
    });
  }
  start.arrive_and_wait();
  const int total = kProducers * kPerProducer;
  auto ranCount = [&] {
    int count = 0;
    for (const auto& s : seen) count += static_cast<int>(s.size());
    return count;
  };
  for (int frame = 0; frame < 100000 && (ranCount() < total || followUps < total / 100); ++frame) {
    step();
  }
  for (auto& t : producers) t.join();
  step();

  EXPECT_FALSE(offMainThread);
  EXPECT_EQ(followUps, total / 100);
  for (int p = 0; p < kProducers; ++p) {
    SCOPED_TRACE(p);
    ASSERT_EQ(seen[p].size(), static_cast<std::size_t>(kPerProducer));
    for (int i = 0; i < kPerProducer; ++i) ASSERT_EQ(seen[p][i], i);
  }
}

}  // namespace
