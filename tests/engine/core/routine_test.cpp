/*
 * Runs coroutines and delayed calls on a component and checks when they resume and what ends them.
 * A test starts a Waiter coroutine with startRoutine(), moves time on with step(), stepFrames() or
 * run(), and reads the counters the coroutine left behind. The scheduler's routine count shows
 * whether an ended routine is really gone and not merely silent. Waits in game time follow the
 * time scale, while real waits ignore it.
 */
#include <gtest/gtest.h>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using testing_support::EngineTest;

// Each coroutine here reports through resumed and done. Tests that start several on one Waiter
// would mix their counts, so a second wait gets a second component.
struct Waiter : engine::Component {
  int resumed = 0;
  bool done = false;
  engine::Routine scaled(double s) {
    co_await engine::waitSeconds(s);
    ++resumed;
    done = true;
  }
  engine::Routine real(double s) {
    co_await engine::waitRealSeconds(s);
    ++resumed;
    done = true;
  }
  // The condition keeps the pointer and reads the flag at each test, so the caller's bool must
  // outlive the routine.
  engine::Routine until(const bool* flag) {
    co_await engine::waitUntil([flag] { return *flag; });
    done = true;
  }
  engine::Routine inner() {
    co_await engine::waitSeconds(0.5);
    ++resumed;
  }
  engine::Routine outer() {
    // Resumes only when inner() has finished, so the two half-second waits add up and do not
    // overlap.
    co_await inner();
    co_await inner();
    done = true;
  }
  engine::Routine forever() {
    while (true) {
      co_await engine::nextFrame();
      ++resumed;
    }
  }
  // The condition ends its own routine: by destroying the object, or by stopping it.
  engine::Routine endsItself(int* checks, bool destroyObject, bool* finished) {
    co_await engine::waitUntil([this, checks, destroyObject] {
      ++*checks;
      if (destroyObject) {
        gameObject().scene().destroy(gameObject());
      } else {
        stopAllRoutines();
      }
      return *checks > 100;  // reads what it captured after the routine was ended
    });
    *finished = true;
  }
  engine::Routine throws() {
    co_await engine::nextFrame();
    throw std::runtime_error("boom");
  }
};

class RoutineTest : public EngineTest {
 protected:
  // Makes the object on first use and then keeps a plain pointer to it. Once that object has been
  // freed the pointer dangles, so no test may call this afterwards.
  Waiter& waiter() {
    if (!w_) w_ = &scene().create("w").add<Waiter>();
    return *w_;
  }
  Waiter* w_ = nullptr;
};

TEST_F(RoutineTest, ScaledWaitEndsAfterItsSecondsOfGameTime) {
  waiter().startRoutine(waiter().scaled(1.0));
  // Nine steps of 0.1 s stop just short of the one second; the tenth completes it.
  run(0.9, 0.1);
  EXPECT_FALSE(waiter().done);
  step(0.1);
  EXPECT_TRUE(waiter().done);
  EXPECT_EQ(waiter().resumed, 1);
}

TEST_F(RoutineTest, ScaledWaitIsFrozenAtTimeScaleZeroAndRealWaitIsNot) {
  auto& w = scene().create("real").add<Waiter>();
  waiter().startRoutine(waiter().scaled(1.0));
  w.startRoutine(w.real(1.0));
  engine::Time::setTimeScale(0.0f);
  // At scale zero these five seconds add nothing to game time but are more than enough for the
  // real wait of one second.
  run(5.0, 0.1);
  EXPECT_FALSE(waiter().done);
  EXPECT_TRUE(w.done);
  engine::Time::setTimeScale(1.0f);
  run(1.0, 0.1);
  EXPECT_TRUE(waiter().done);
}

TEST_F(RoutineTest, HalfTimeScaleDoublesTheRealDuration) {
  waiter().startRoutine(waiter().scaled(1.0));
  engine::Time::setTimeScale(0.5f);
  // 1.9 s at half scale is 0.95 s of game time, just under the wait; 0.2 s more brings it to 1.05
  // s.
  run(1.9, 0.1);
  EXPECT_FALSE(waiter().done);
  run(0.2, 0.1);
  EXPECT_TRUE(waiter().done);
}

TEST_F(RoutineTest, ConditionIsTestedEachFrame) {
  bool flag = false;
  waiter().startRoutine(waiter().until(&flag));
  stepFrames(3);
  EXPECT_FALSE(waiter().done);
  flag = true;
  step();
  EXPECT_TRUE(waiter().done);
}

TEST_F(RoutineTest, AwaitedRoutinesRunInTurn) {
  waiter().startRoutine(waiter().outer());
  // 0.6 s passes the first wait of 0.5 s but not the second. Another 0.6 s passes that one too,
  // and the step after it leaves a frame for outer() to finish.
  run(0.6, 0.1);
  EXPECT_EQ(waiter().resumed, 1);
  EXPECT_FALSE(waiter().done);
  run(0.6, 0.1);
  EXPECT_EQ(waiter().resumed, 2);
  step();
  EXPECT_TRUE(waiter().done);
}

TEST_F(RoutineTest, DeactivationEndsRoutinesAndReactivationDoesNotResumeThem) {
  waiter().startRoutine(waiter().forever());
  stepFrames(3);
  EXPECT_EQ(waiter().resumed, 3);
  waiter().gameObject().setActive(false);
  // The count is zero straight after setActive(false), with no step in between.
  EXPECT_EQ(engine().scheduler().routineCount(), 0u);
  stepFrames(3);
  waiter().gameObject().setActive(true);
  stepFrames(3);
  EXPECT_EQ(waiter().resumed, 3);
}

TEST_F(RoutineTest, DestructionEndsRoutines) {
  waiter().startRoutine(waiter().forever());
  step();
  scene().destroy(waiter().gameObject());
  // Taken while the object still exists, since destroy() frees it only in a later step. The handle
  // can be tested afterwards, which the reference from waiter() could not.
  auto handle = waiter().handle();
  stepFrames(2);
  EXPECT_FALSE(handle);
  EXPECT_EQ(engine().scheduler().routineCount(), 0u);
}

TEST_F(RoutineTest, DeactivatingAParentEndsRoutinesOfChildren) {
  engine::GameObject& parent = scene().create("parent");
  auto& child = scene().create("child", &parent.transform()).add<Waiter>();
  child.startRoutine(child.forever());
  step();
  parent.setActive(false);
  stepFrames(2);
  // The one resume came from the step before the parent went inactive. The child is only inactive,
  // not freed, so its counter can still be read.
  EXPECT_EQ(child.resumed, 1);
}

TEST_F(RoutineTest, StopEndsOneRoutine) {
  auto id = waiter().startRoutine(waiter().forever());
  step();
  waiter().stopRoutine(id);
  stepFrames(2);
  EXPECT_EQ(waiter().resumed, 1);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectDoesNothing) {
  waiter().gameObject().setActive(false);
  // An id of 0 means that no routine was started.
  EXPECT_EQ(waiter().startRoutine(waiter().forever()), 0u);
  EXPECT_TRUE(engine::Log::contains("is inactive"));
}

TEST_F(RoutineTest, AConditionMayEndItsOwnRoutine) {
  for (bool destroyObject : {false, true}) {
    SCOPED_TRACE(destroyObject ? "destroys the object" : "stops the routines");
    auto& w = scene().create("w").add<Waiter>();
    int checks = 0;
    bool finished = false;
    w.startRoutine(w.endsItself(&checks, destroyObject, &finished));
    stepFrames(3);
    // The first test of the condition gives 1 > 100, which is false, so a routine still alive
    // would be tested again in each later frame and raise the count.
    EXPECT_EQ(checks, 1);
    EXPECT_FALSE(finished);
    EXPECT_EQ(engine().scheduler().routineCount(), 0u);
    // In the other case the object is already freed and w must not be touched. The step after this
    // clears the scene for the next round.
    if (!destroyObject) scene().destroy(w.gameObject());
    step();
  }
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineWithALogLine) {
  waiter().startRoutine(waiter().throws());
  // One frame passes nextFrame() and reaches the throw; the exception must not come out of the
  // step.
  stepFrames(2);
  EXPECT_EQ(engine().scheduler().routineCount(), 0u);
  EXPECT_TRUE(engine::Log::contains("boom"));
}

TEST_F(RoutineTest, DelayedCallsRunOnceAndCanBeCancelledByName) {
  int a = 0, b = 0;
  waiter().invoke("a", 0.5f, [&] { ++a; });
  waiter().invoke("b", 0.5f, [&] { ++b; });
  EXPECT_TRUE(waiter().isInvoking("b"));
  // Both calls are due at the same moment, so b staying at 0 is due to the cancel and not to its
  // timing.
  waiter().cancelInvoke("b");
  EXPECT_FALSE(waiter().isInvoking("b"));
  run(0.4, 0.1);
  EXPECT_EQ(a, 0);
  run(0.2, 0.1);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  // A call that repeated every 0.5 s would fire again within this second.
  run(1.0, 0.1);
  EXPECT_EQ(a, 1);
}

TEST_F(RoutineTest, DelayedCallsEndWithDeactivation) {
  int a = 0;
  waiter().invoke("a", 0.2f, [&] { ++a; });
  waiter().gameObject().setActive(false);
  // Switched off and on again before the 0.2 s are up: coming back does not bring the pending call
  // with it.
  waiter().gameObject().setActive(true);
  run(0.5, 0.1);
  EXPECT_EQ(a, 0);
}

}  // namespace
