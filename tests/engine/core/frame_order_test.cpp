/*
 * Checks the order of work within a frame and what a frame does with components that are late,
 * inactive, destroyed or throwing. A Tracer component and a TraceService write into one log
 * through a global pointer, so component hooks and engine phases appear in a single sequence. The
 * tests advance the engine with step, whose argument is the frame's time in seconds, and clear the
 * log to look at one frame alone. The last test uses the engine's own log instead.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using testing_support::EngineTest;

// Points at the running fixture's log and is null between tests. trace uses it unchecked, so it
// must be set before a hook or phase can run.
std::vector<std::string>* g_trace = nullptr;
void trace(const std::string& s) {
  g_trace->push_back(s);
}

// Stands for the engine phases between the component hooks; a fixed step is logged as "physics".
class TraceService final : public engine::EngineService {
 public:
  void fixedStep(double) override { trace("physics"); }
  void tweens(double, double) override { trace("tweens"); }
  void animate(double) override { trace("animate"); }
  void render() override { trace("render"); }
  void endFrame() override { trace("endFrame"); }
};

class Tracer : public engine::Component {
 public:
  explicit Tracer(std::string n) : name(std::move(n)) {}
  std::string name;

 protected:
  void awake() override { trace(name + ".awake"); }
  void onEnable() override { trace(name + ".onEnable"); }
  void start() override {
    trace(name + ".start");
    // The routine begins by waiting for the next frame, so the frame that runs start logs nothing
    // from it.
    startRoutine(everyFrame());
  }
  void fixedUpdate() override { trace(name + ".fixedUpdate"); }
  void update() override { trace(name + ".update"); }
  void lateUpdate() override { trace(name + ".lateUpdate"); }
  void onDisable() override { trace(name + ".onDisable"); }
  void onDestroy() override { trace(name + ".onDestroy"); }

 private:
  // One turn of the loop takes one frame: it resumes after the updates, then again after
  // rendering.
  engine::Routine everyFrame() {
    while (true) {
      co_await engine::nextFrame();
      trace(name + ".routine");
      co_await engine::endOfFrame();
      trace(name + ".endOfFrame");
    }
  }
};

class FrameOrderTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Set before the service is added, so the service cannot be called while the pointer is null.
    g_trace = &log;
    engine().addService<TraceService>();
  }
  void TearDown() override {
    // The base goes first because taking the scene down can still run onDisable and onDestroy,
    // which write through g_trace.
    EngineTest::TearDown();
    g_trace = nullptr;
  }
  std::vector<std::string> log;
};

TEST_F(FrameOrderTest, AllAwakesOfALoadRunBeforeAnyStart) {
  scene().create("a").add<Tracer>("a");
  scene().create("b").add<Tracer>("b");
  step(0.0);
  std::vector<std::string> expected = {"a.awake",    "a.onEnable", "b.awake",
                                       "b.onEnable", "a.start",    "b.start"};
  // Guards the range of six below. The log is longer than that, since the same frame goes on with
  // updates and later phases.
  ASSERT_GE(log.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 6), expected);
}

TEST_F(FrameOrderTest, OneFrameRunsItsPhasesInOrder) {
  engine::GameObject& o = scene().create("a");
  o.add<Tracer>("a");
  step(0.0);  // start; the routine waits for the next frame
  log.clear();

  scene().destroy(o);  // deactivated at once, freed at the end of the frame
  EXPECT_EQ(log, (std::vector<std::string>{"a.onDisable"}));
  log.clear();
  // 0.02 is one fixed step, hence the single "physics". The destroyed object gets no update and
  // its routine does not resume; what remains is onDestroy, after render and before endFrame.
  step(0.02);
  EXPECT_EQ(log, (std::vector<std::string>{"physics", "tweens", "animate", "render", "a.onDestroy",
                                           "endFrame"}));
}

TEST_F(FrameOrderTest, FixedStepsComeBeforeUpdatesAndRoutinesAfterThem) {
  scene().create("a").add<Tracer>("a");
  step(0.0);
  log.clear();
  step(0.045);  // two fixed steps of 0.02, the rest carried over
  // fixedUpdate comes before the physics of its own step, so the pair repeats as a whole. 0.045 -
  // 2 * 0.02 leaves 0.005 for later frames.
  std::vector<std::string> expected = {"a.fixedUpdate", "physics",   "a.fixedUpdate", "physics",
                                       "a.update",      "a.routine", "tweens",        "animate",
                                       "a.lateUpdate",  "render",    "a.endOfFrame",  "endFrame"};
  EXPECT_EQ(log, expected);
  log.clear();
  step(0.0);  // 0.005 carried: no fixed step yet
  EXPECT_EQ(std::count(log.begin(), log.end(), "physics"), 0);
  // 0.005 + 0.015 makes up the next full step, though neither frame is long enough alone.
  step(0.015);  // now 0.02 accumulated
  EXPECT_EQ(std::count(log.begin(), log.end(), "physics"), 1);
}

TEST_F(FrameOrderTest, ComponentsAddedDuringAFrameStartBeforeTheirFirstUpdate) {
  struct Spawner : engine::Component {
    bool spawned = false;
    void update() override {
      // update runs every frame, so without the flag each frame would add another object.
      if (spawned) return;
      spawned = true;
      gameObject().scene().create("late").add<Tracer>("late");
    }
  };
  scene().create("s").add<Spawner>();
  step(0.0);
  // An object made during update awakes at once, but its first update waits for the next frame.
  EXPECT_EQ(std::count(log.begin(), log.end(), "late.update"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "late.awake"), 1);
  log.clear();
  step(0.0);
  auto start = std::find(log.begin(), log.end(), "late.start");
  auto update = std::find(log.begin(), log.end(), "late.update");
  // Both entries must exist before their positions are compared; a missing one would be end() and
  // give a meaningless order.
  ASSERT_NE(start, log.end());
  ASSERT_NE(update, log.end());
  EXPECT_LT(start, update);
}

TEST_F(FrameOrderTest, InactiveObjectAwakesOnFirstActivation) {
  engine::GameObject& o = scene().create("a", nullptr, false);
  o.add<Tracer>("a");
  step(0.0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.awake"), 0);
  log.clear();
  // awake and onEnable run inside setActive, before the next step; start waits for the frame.
  o.setActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"a.awake", "a.onEnable"}));
  step(0.0);
  EXPECT_NE(std::find(log.begin(), log.end(), "a.start"), log.end());
}

TEST_F(FrameOrderTest, TheFrameSkipsWhatIsDisabledInactiveOrDestroyedAndResumesIt) {
  // take removes the component from the frame and giveBack undoes it. giveBack is null where there
  // is no way back.
  struct Case {
    const char* name;
    void (*take)(engine::Scene&, engine::GameObject& parent, engine::Component& c);
    void (*giveBack)(engine::GameObject& parent, engine::Component& c);
  };
  const Case cases[] = {
      {"disabled",
       [](engine::Scene&, engine::GameObject&, engine::Component& c) { c.setEnabled(false); },
       [](engine::GameObject&, engine::Component& c) { c.setEnabled(true); }},
      {"object inactive",
       [](engine::Scene&, engine::GameObject&, engine::Component& c) {
         c.gameObject().setActive(false);
       },
       [](engine::GameObject&, engine::Component& c) { c.gameObject().setActive(true); }},
      {"parent inactive",
       [](engine::Scene&, engine::GameObject& parent, engine::Component&) {
         parent.setActive(false);
       },
       [](engine::GameObject& parent, engine::Component&) { parent.setActive(true); }},
      {"destroyed",
       [](engine::Scene& s, engine::GameObject&, engine::Component& c) { s.destroy(c); }, nullptr},
  };
  // Picks one component's three per-frame hooks out of the log in the order they ran, leaving out
  // start, onEnable, routines and engine phases.
  auto hooksOf = [&](const std::string& name) {
    std::vector<std::string> got;
    for (const std::string& entry : log) {
      for (const char* hook : {".fixedUpdate", ".update", ".lateUpdate"}) {
        if (entry == name + hook) got.push_back(entry);
      }
    }
    return got;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject& parent = scene().create("parent");
    // The Tracer sits on the child, so the "parent inactive" case reaches it through the hierarchy
    // and not through its own object.
    engine::GameObject& child = scene().create("child", &parent.transform());
    auto& tracer = child.add<Tracer>("a");
    // Untouched by take: it shows that the frame still ran and that just the taken component was
    // skipped.
    scene().create("other").add<Tracer>("b");
    step(0.0);  // both start
    log.clear();

    c.take(scene(), parent, tracer);
    step(0.02);  // one fixed step and one frame
    EXPECT_TRUE(hooksOf("a").empty());
    EXPECT_EQ(hooksOf("b"),
              (std::vector<std::string>{"b.fixedUpdate", "b.update", "b.lateUpdate"}));

    if (c.giveBack) {
      c.giveBack(parent, tracer);
      // Drops what giveBack itself logged, so the next check sees one frame.
      log.clear();
      step(0.02);
      EXPECT_EQ(hooksOf("a"),
                (std::vector<std::string>{"a.fixedUpdate", "a.update", "a.lateUpdate"}));
    }
    // The cases share one scene and reuse the names "a" and "b"; leftovers would add their hooks
    // to the next case. The log is cleared afterwards because destroying writes to it.
    scene().destroyAll();
    log.clear();
  }
}

}  // namespace

namespace {

class ThrowingHooksTest : public testing_support::EngineTest {};

TEST_F(ThrowingHooksTest, AHookThatThrowsIsLoggedAndTheFrameGoesOn) {
  // Fails in both hooks, to show that a failed start does not keep update from being called.
  struct Thrower : engine::Component {
    void start() override { throw std::runtime_error("start failed"); }
    void update() override { throw std::runtime_error("update failed"); }
  };
  struct Counter : engine::Component {
    int updates = 0;
    void update() override { ++updates; }
  };
  // Added before the counter, so its exceptions come first and would cost the counter its update
  // if they ended the pass.
  scene().create("bad").add<Thrower>();
  auto& counter = scene().create("good").add<Counter>();
  stepFrames(2);
  EXPECT_EQ(counter.updates, 2);
  // The message names the object in quotes, then gives the exception's text. The update failure is
  // logged in both frames, not just the first time.
  EXPECT_TRUE(engine::Log::contains("'bad': start failed"));
  EXPECT_EQ(engine::Log::count("'bad': update failed"), 2u);
}

}  // namespace
