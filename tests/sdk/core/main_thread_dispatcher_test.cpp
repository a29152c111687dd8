/*
 * Exercises the queue that carries work from any thread to the engine's main thread. Enqueue takes
 * a callable or a routine and needs no dispatcher to exist; the work then runs during an engine
 * step once one is in the scene. The tests therefore queue first, step the engine, and look at
 * plain local variables that the work changed. They also cover how the single registered
 * dispatcher is created, found, destroyed, kept across a scene load and forgotten on a restart.
 */
#include "sdk/core/main_thread_dispatcher.hpp"

#include <atomic>
#include <latch>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/scene.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using rodove::sdk::MainThreadDispatcher;
using testing_support::EngineTest;

// Counts its steps: one now, one after each second of game time.
engine::Routine countSeconds(int* steps) {
  // The loop has no exit of its own, so the routine stops only when whatever runs it drops it. The
  // counter behind the pointer has to outlive it.
  while (true) {
    ++*steps;
    co_await engine::waitSeconds(1.0);
  }
}

class MainThreadDispatcherTest : public EngineTest {};

TEST_F(MainThreadDispatcherTest, InstanceWithoutADispatcherThrows) {
  EXPECT_FALSE(MainThreadDispatcher::Exists());
  // Caught by hand instead of with EXPECT_THROW because the message text is checked too.
  try {
    MainThreadDispatcher::Instance();
    FAIL() << "no error raised";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("could not be found in the scene"), std::string::npos)
        << e.what();
  }
}

TEST_F(MainThreadDispatcherTest, CreateInSceneMakesOneKeptObject) {
  MainThreadDispatcher& dispatcher = MainThreadDispatcher::CreateInScene(scene());
  EXPECT_TRUE(MainThreadDispatcher::Exists());
  EXPECT_EQ(&MainThreadDispatcher::Instance(), &dispatcher);
  EXPECT_EQ(dispatcher.gameObject().name(), "MainThreadDispatcher");
  EXPECT_TRUE(dispatcher.gameObject().keptAcrossLoads());
  // Calling it again hands back the existing dispatcher and adds no second component, as the count
  // on the next line confirms.
  EXPECT_EQ(&MainThreadDispatcher::CreateInScene(scene()), &dispatcher);
  EXPECT_EQ(scene().findAll<MainThreadDispatcher>().size(), 1u);
}

TEST_F(MainThreadDispatcherTest, ALaterDispatcherDoesNotReplaceTheFirst) {
  MainThreadDispatcher& first = MainThreadDispatcher::CreateInScene(scene());
  // Adding the component directly goes round CreateInScene, so two dispatchers really exist here
  // and the first must stay registered.
  scene().create("another").add<MainThreadDispatcher>();
  EXPECT_EQ(&MainThreadDispatcher::Instance(), &first);
}

TEST_F(MainThreadDispatcherTest, WorkQueuedBeforeAnyDispatcherRunsAtTheFirstDrain) {
  int ran = 0;
  // The first step finds no dispatcher and leaves the action queued; the second runs it; the third
  // shows that it was taken off the queue and not merely executed.
  MainThreadDispatcher::Enqueue([&ran] { ++ran; });
  step();
  EXPECT_EQ(ran, 0);
  MainThreadDispatcher::CreateInScene(scene());
  step();
  EXPECT_EQ(ran, 1);
  step();
  EXPECT_EQ(ran, 1);
}

TEST_F(MainThreadDispatcherTest, AnActionRunsOnceInARoutineThatEndsOneFrameLater) {
  MainThreadDispatcher::CreateInScene(scene());
  step();
  // Used as a baseline, so the test does not depend on how many routines are running already. The
  // action raises the count by one in the frame it runs, and the count falls back a frame later.
  const std::size_t idle = engine().scheduler().routineCount();
  int ran = 0;
  MainThreadDispatcher::Enqueue([&ran] { ++ran; });
  step();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(engine().scheduler().routineCount(), idle + 1);
  step();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(engine().scheduler().routineCount(), idle);
}

TEST_F(MainThreadDispatcherTest, WorkQueuedDuringTheDrainRunsInTheSamePass) {
  MainThreadDispatcher::CreateInScene(scene());
  std::vector<std::string> order;
  // The nested action joins the tail of the queue, behind "second", which was queued before the
  // drain began. One step must still reach it, so the drain goes on until the queue is empty
  // instead of stopping at the two items it started with.
  MainThreadDispatcher::Enqueue([&order] {
    order.push_back("first");
    MainThreadDispatcher::Enqueue([&order] { order.push_back("queued by first"); });
  });
  MainThreadDispatcher::Enqueue([&order] { order.push_back("second"); });
  step();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "queued by first"}));
}

TEST_F(MainThreadDispatcherTest, AFailingActionDoesNotStopTheDrain) {
  MainThreadDispatcher::CreateInScene(scene());
  int ran = 0;
  // The exception must be caught around each action: the one behind it still runs in the same
  // step, and the error's text ends up in the log.
  MainThreadDispatcher::Enqueue([] { throw std::runtime_error("task failed"); });
  MainThreadDispatcher::Enqueue([&ran] { ++ran; });
  step();
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(engine::Log::contains("mysdk: ex=task failed"));
}

TEST_F(MainThreadDispatcherTest, ARoutineRunsOnTheDispatcherObject) {
  MainThreadDispatcher& dispatcher = MainThreadDispatcher::CreateInScene(scene());
  int steps = 0;
  // Queuing does not start the routine. The first step runs it up to its first wait, giving 1, and
  // 1.05 seconds cover one wait of a second but not two, giving 2.
  MainThreadDispatcher::Enqueue(countSeconds(&steps));
  EXPECT_EQ(steps, 0);
  step();
  EXPECT_EQ(steps, 1);
  run(1.05);
  EXPECT_EQ(steps, 2);
  // It ends with its object.
  scene().destroy(dispatcher.gameObject());
  // Long enough for about three more counts if the routine had outlived its object.
  run(3.0);
  EXPECT_EQ(steps, 2);
}

TEST_F(MainThreadDispatcherTest, ADestroyedDispatcherIsNoLongerRegistered) {
  MainThreadDispatcher& dispatcher = MainThreadDispatcher::CreateInScene(scene());
  step();
  scene().destroy(dispatcher.gameObject());
  step();
  EXPECT_FALSE(MainThreadDispatcher::Exists());
  EXPECT_THROW(MainThreadDispatcher::Instance(), std::runtime_error);
  // Work waits for the next dispatcher.
  int ran = 0;
  // With no dispatcher registered this neither throws nor loses the action, which runs in the
  // first step after a new dispatcher is made.
  MainThreadDispatcher::Enqueue([&ran] { ++ran; });
  step();
  EXPECT_EQ(ran, 0);
  MainThreadDispatcher& next = MainThreadDispatcher::CreateInScene(scene());
  EXPECT_EQ(&MainThreadDispatcher::Instance(), &next);
  step();
  EXPECT_EQ(ran, 1);
}

TEST_F(MainThreadDispatcherTest, TheDispatcherSurvivesASceneLoad) {
  MainThreadDispatcher& dispatcher = MainThreadDispatcher::CreateInScene(scene());
  // Replaces the scene while the dispatcher exists. The same address afterwards shows that the
  // object was carried over, not made anew, and the action queued below shows that it still
  // drains.
  engine().loadScene([](engine::Scene& s) { s.create("Level"); });
  step();
  step();
  ASSERT_TRUE(MainThreadDispatcher::Exists());
  EXPECT_EQ(&MainThreadDispatcher::Instance(), &dispatcher);
  int ran = 0;
  MainThreadDispatcher::Enqueue([&ran] { ++ran; });
  step();
  EXPECT_EQ(ran, 1);
}

TEST_F(MainThreadDispatcherTest, TheNextRunStartsWithNoDispatcherAndAnEmptyQueue) {
  MainThreadDispatcher::CreateInScene(scene());
  step();
  bool ran = false;
  // Left in the queue on purpose: no step comes between this and the restart. If the queue
  // outlived the restart, the new dispatcher would run the action and set the flag.
  MainThreadDispatcher::Enqueue([&ran] { ran = true; });
  restartEngine();
  EXPECT_FALSE(MainThreadDispatcher::Exists());
  MainThreadDispatcher::CreateInScene(scene());
  step();
  EXPECT_FALSE(ran);
}

// Producers on other threads feed the queue while the main thread steps the engine.
class MainThreadDispatcherThreadTest : public EngineTest {};

// Notes the value on its first run and then lives one frame more. The co_await is also what makes
// this function a coroutine.
engine::Routine recordOnMainThread(std::vector<int>* seen, int value) {
  seen->push_back(value);
  co_await engine::nextFrame();
}

TEST_F(MainThreadDispatcherThreadTest, EveryItemOfEveryProducerRunsOnceInOrderOnTheMainThread) {
  constexpr int kProducers = 4;
  constexpr int kItems = 400;
  MainThreadDispatcher::CreateInScene(scene());
  const std::thread::id mainThread = std::this_thread::get_id();

  // Touched only by the queued work; a run off the main thread would be a data race.
  std::vector<std::vector<int>> seen(kProducers);
  std::vector<int> routineSeen;
  int offMainThread = 0;

  // The main thread is counted as well, so stepping and enqueuing begin together and truly
  // overlap.
  std::latch go(kProducers + 1);
  std::atomic<int> finished{0};
  std::vector<std::thread> producers;
  for (int p = 0; p < kProducers; ++p) {
    // The index is copied because the loop changes it; the rest is captured by reference, which
    // holds because the threads are joined before those locals go away.
    producers.emplace_back([&, p] {
      go.arrive_and_wait();
      for (int i = 0; i < kItems; ++i) {
        // Producer 0 mixes in a routine at items 0, 50, ... 350, eight in all, so both kinds of
        // work pass through the queue under load.
        if (p == 0 && i % 50 == 0) {
          MainThreadDispatcher::Enqueue(recordOnMainThread(&routineSeen, i));
        }
        MainThreadDispatcher::Enqueue([&, p, i] {
          if (std::this_thread::get_id() != mainThread) ++offMainThread;
          seen[p].push_back(i);
        });
      }
      finished.fetch_add(1);
    });
  }
  go.arrive_and_wait();
  while (finished.load() < kProducers) step();
  for (auto& t : producers) t.join();
  // Items may have arrived after the last drain in the loop above. Every producer has finished by
  // now, so one more step empties the queue.
  step();

  EXPECT_EQ(offMainThread, 0);
  for (int p = 0; p < kProducers; ++p) {
    ASSERT_EQ(seen[p].size(), static_cast<std::size_t>(kItems)) << "producer " << p;
    // Order is promised within one producer only; how the producers interleave is left open.
    for (int i = 0; i < kItems; ++i) EXPECT_EQ(seen[p][i], i) << "producer " << p;
  }
  ASSERT_EQ(routineSeen.size(), static_cast<std::size_t>(kItems / 50));
  for (std::size_t k = 0; k < routineSeen.size(); ++k) {
    EXPECT_EQ(routineSeen[k], static_cast<int>(k) * 50);
  }
}

// The queue's lock is not held while work runs: work that waits on a producer thread which
// enqueues finishes, and what the producer queued runs in the same pass.
TEST_F(MainThreadDispatcherThreadTest, AProducerNeverWaitsOnRunningWork) {
  MainThreadDispatcher::CreateInScene(scene());
  std::vector<std::string> order;
  MainThreadDispatcher::Enqueue([&order] {
    std::thread producer(
        [&order] { MainThreadDispatcher::Enqueue([&order] { order.push_back("producer's"); }); });
    // The join returns only after the producer's Enqueue has, so its item is already queued when
    // "joined" is recorded. It still comes second, since it must wait for this action to end.
    producer.join();
    order.push_back("joined");
  });
  step();
  EXPECT_EQ(order, (std::vector<std::string>{"joined", "producer's"}));
}

TEST_F(MainThreadDispatcherThreadTest, ProducersSeeTheRegistrationOfTheMainThread) {
  std::latch created(1);
  std::atomic<bool> sawIt{false};
  int ran = 0;
  std::thread producer([&] {
    // Without this wait the thread could call Instance before registration, and an exception
    // leaving a thread function ends the whole process.
    created.wait();
    sawIt = MainThreadDispatcher::Exists();
    MainThreadDispatcher::Instance().Enqueue([&ran] { ++ran; });
  });
  MainThreadDispatcher::CreateInScene(scene());
  created.count_down();
  producer.join();
  step();
  EXPECT_TRUE(sawIt.load());
  EXPECT_EQ(ran, 1);
}

}  // namespace
