/*
 * Runs an Animator frame by frame against a small JSON controller and checks its states, fades,
 * events, behaviours and the pose it hands on. The fixture puts the animator and a recording sink
 * on one object; event handlers and behaviours write into plain lists that the tests read back.
 * Calls such as play, crossFade and setTrigger leave a request that the next step carries out, so
 * a test acts, steps and then looks. The expected numbers follow from the clip lengths in the
 * controller: changing a length there changes them here.
 */
#include "engine/anim/animator.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/pose_sink.hpp"
#include "engine/core/log.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using engine::AnimationEvent;
using engine::Animator;
using engine::AnimatorController;

// Idle loops (1 s) with events at 0, 0.25 and 0.75; Attack (0.5 s, one shot) raises Hit at its
// end and returns to Idle; Walk is reached by numbers; Pose is a one-shot for cross-fades.
constexpr const char* kController = R"({
  "parameters": [
    {"name": "Attack", "type": "trigger"},
    {"name": "Speed", "type": "float", "default": 0},
    {"name": "Ready", "type": "bool", "default": false},
    {"name": "Count", "type": "int", "default": 0},
    {"name": "Mult", "type": "float", "default": 1}
  ],
  "layers": [{
    "name": "Base", "defaultState": "Idle",
    "states": [
      {"name": "Idle", "clip": "idle", "length": 1.0, "loop": true,
       "events": [{"time": 0, "handler": "Start"},
                  {"time": 0.25, "handler": "Step", "int": 1},
                  {"time": 0.75, "handler": "Step", "int": 2}],
       "behaviours": [{"name": "Count", "params": {"tag": "idle"}}]},
      {"name": "Attack", "clip": "attack", "length": 0.5,
       "events": [{"time": 0, "handler": "Swing"}, {"time": 1.0, "handler": "Hit", "string": "slash"}],
       "behaviours": [{"name": "Count", "params": {"tag": "attack"}}]},
      {"name": "Walk", "clip": "walk", "length": 0.8, "loop": true, "speedParameter": "Mult"},
      {"name": "Pose", "clip": "pose", "length": 2.0}
    ],
    "transitions": [
      {"from": "any", "to": "Attack", "conditions": [{"parameter": "Attack"}]},
      {"from": "Attack", "to": "Idle", "exitTime": 1.0, "duration": 0.4},
      {"from": "Idle", "to": "Walk", "duration": 0.5, "conditions": [
        {"parameter": "Speed", "op": ">", "value": 0.5}, {"parameter": "Ready", "op": "true"}]},
      {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Count", "op": "==", "value": 3}]}
    ]
  }, {
    "name": "Upper", "weight": 0.5, "defaultState": "None",
    "states": [{"name": "None"}, {"name": "Wave", "clip": "wave", "length": 1.0, "loop": true}]
  }]
})";

// Keeps what the animator last handed on, one LayerPose per layer. No line of the fixture connects
// the two; being on the same object is enough.
class RecordingSink : public engine::Component, public engine::PoseSink {
 public:
  void applyAnimatorPose(std::span<const engine::LayerPose> layers) override {
    // A span does not own its elements, so they are copied to be read after the call.
    last.assign(layers.begin(), layers.end());
    ++calls;
  }
  std::vector<engine::LayerPose> last;
  int calls = 0;
};

// Enters and exits of all tags share one list, so their order across states can be checked and not
// only their number.
struct Counts {
  std::vector<std::string> log;  // "enter:attack", "exit:idle", ...
  int count(const std::string& what) const {
    return static_cast<int>(std::count(log.begin(), log.end(), what));
  }
};

class CountBehaviour : public engine::StateBehaviour {
 public:
  // The counts are held by reference, so that entries from each instance land in the fixture's one
  // list.
  CountBehaviour(Counts& counts, std::string tag) : counts_(counts), tag_(std::move(tag)) {}
  void onStateEnter(Animator&, const engine::AnimatorStateInfo&, int) override {
    counts_.log.push_back("enter:" + tag_);
  }
  void onStateExit(Animator&, const engine::AnimatorStateInfo&, int) override {
    counts_.log.push_back("exit:" + tag_);
  }

 private:
  Counts& counts_;
  std::string tag_;
};

class AnimatorTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    controller = AnimatorController::fromText(kController, "test");
    // A failed assertion in SetUp also skips the test body, so no test runs on a null controller.
    ASSERT_NE(controller, nullptr);
    engine::GameObject& o = scene().create("fighter");
    animator = &o.add<Animator>();
    sink = &o.add<RecordingSink>();
    animator->setController(controller);
    // The factory reads the tag from the controller's "Count" entries, which gives Idle and Attack
    // instances that log under their own names. It has to be registered before the first step,
    // since that is when the first state is entered.
    animator->registerBehaviour("Count", [this](const nlohmann::json& params) {
      return std::make_unique<CountBehaviour>(counts, params.value("tag", ""));
    });
    // An event becomes a short text: the name, then the int unless it is 0, then the string after
    // a colon. That gives "Step1" or "Hit:slash"; an int of 0 cannot be told from none.
    for (const char* name : {"Start", "Step", "Swing", "Hit"}) {
      animator->onEvent(name, [this](const AnimationEvent& e) {
        events.push_back(std::string(e.name) + (e.intArg ? std::to_string(e.intArg) : "") +
                         (e.stringArg.empty() ? "" : ":" + std::string(e.stringArg)));
      });
    }
  }

  std::string current(int layer = 0) const {
    // The name is copied into a string, so the result can be kept over later steps.
    return std::string(animator->currentState(layer).name);
  }

  std::shared_ptr<const AnimatorController> controller;
  Animator* animator = nullptr;
  RecordingSink* sink = nullptr;
  Counts counts;
  std::vector<std::string> events;
};

// The rows are one continuous run: each starts where the one before left off, so they cannot be
// reordered or run alone.
TEST_F(AnimatorTest, ParametersDriveTheTransitionTable) {
  struct Row {
    const char* what;
    std::function<void(Animator&)> act;
    double dt;
    const char* state;
    bool fading;
  };
  // A transition taken on its conditions starts the target at time 0 in that step. Attack
  // therefore stands at 0, 0.1 and 0.55 s after its first three rows, and only the last is past
  // its 0.5 s end.
  const Row rows[] = {
      {"starts in the default state", [](Animator&) {}, 0.1, "Idle", false},
      {"numbers alone are not enough", [](Animator& a) { a.setFloat("Speed", 1.0f); }, 0.1, "Idle",
       false},
      {"all conditions hold: fades to Walk", [](Animator& a) { a.setBool("Ready", true); }, 0.1,
       "Idle", true},
      {"the fade (0.5 x 1 s) completes", [](Animator&) {}, 0.5, "Walk", false},
      {"int equality leaves Walk at once", [](Animator& a) { a.setInteger("Count", 3); }, 0.1,
       "Idle", false},
      {"a trigger jumps to Attack from any state",
       [](Animator& a) {
         // Ready is still true, so with Speed left at 1 the way from Idle to Walk would be open
         // again once Attack returns to Idle.
         a.setFloat("Speed", 0.0f);
         a.setTrigger("Attack");
       },
       0.1, "Attack", false},
      {"the trigger was used up", [](Animator&) {}, 0.1, "Attack", false},
      {"exit time reached: fades back", [](Animator&) {}, 0.45, "Attack", true},
      {"back in Idle after 0.4 x 0.5 s", [](Animator&) {}, 0.2, "Idle", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    row.act(*animator);
    step(row.dt);
    EXPECT_EQ(current(), row.state);
    EXPECT_EQ(animator->isInTransition(0), row.fading);
  }
  // A trigger can be read like a bool and goes back to false once a transition has used it.
  EXPECT_FALSE(animator->getBool("Attack"));
}

// Count is not 3, so the trigger is the only thing that could move the animator out of Walk. Reset
// before a step has seen it, it must leave no trace.
TEST_F(AnimatorTest, AnUnusedTriggerStaysSetUntilReset) {
  animator->play("Walk");
  step(0.1);
  animator->setTrigger("Attack");
  animator->resetTrigger("Attack");
  step(0.1);
  EXPECT_EQ(current(), "Walk");
  EXPECT_FALSE(animator->getBool("Attack"));
}

TEST_F(AnimatorTest, CrossFadeBlendsOverTheSourceLengthAndCompletes) {
  animator->play("Pose");  // 2 s long: a 0.25 fade lasts 0.5 s
  step(0.1);
  animator->crossFade("Walk", 0.25f);
  EXPECT_FALSE(animator->isInTransition(0));  // takes effect at the next update
  // This is half of the 0.5 s fade, so the blend is 0.5. The request is taken before time moves,
  // so Walk has already run 0.25 s of its 0.8 s, which is 0.3125.
  step(0.25);
  ASSERT_TRUE(animator->isInTransition(0));
  // The source stays the current state until the fade is over; until then the target is the next
  // state.
  EXPECT_EQ(current(), "Pose");
  EXPECT_EQ(animator->nextState(0).name, "Walk");
  // There is one entry per layer, even though the upper layer is in a state without a clip.
  ASSERT_EQ(sink->last.size(), 2u);
  EXPECT_TRUE(sink->last[0].fading);
  EXPECT_NEAR(sink->last[0].blend, 0.5f, 1e-5f);
  EXPECT_EQ(sink->last[0].current.clip, "pose");
  EXPECT_EQ(sink->last[0].next.clip, "walk");
  EXPECT_NEAR(sink->last[0].next.normalizedTime, 0.25f / 0.8f, 1e-5f);
  // The second half ends the fade, and the target takes the place of the source.
  step(0.25);
  EXPECT_FALSE(animator->isInTransition(0));
  EXPECT_EQ(current(), "Walk");
  EXPECT_FALSE(sink->last[0].fading);
  EXPECT_EQ(sink->last[0].current.clip, "walk");
}

TEST_F(AnimatorTest, LayersReportTheirWeightAndTheirOwnStates) {
  animator->play("Wave", 1);
  step(0.5);
  EXPECT_EQ(current(1), "Wave");
  // Playing on layer 1 must leave layer 0 alone.
  EXPECT_EQ(current(0), "Idle");
  ASSERT_EQ(sink->last.size(), 2u);
  EXPECT_FLOAT_EQ(sink->last[1].weight, 0.5f);
  // A weight is held to at most 1, so 2 becomes 1.
  animator->setLayerWeight(1, 2.0f);
  EXPECT_FLOAT_EQ(animator->layerWeight(1), 1.0f);
  EXPECT_EQ(animator->layerCount(), 2);
}

// A step fires the events after the old time, up to and including the new one; entering at 0 fires
// the event there. In the third row time goes from 0.1 to 2.3 and passes 0.25, 0.75, 1.0, 1.25,
// 1.75, 2.0 and 2.25, which makes seven events after the first Start.
TEST_F(AnimatorTest, LoopEventsFireOncePerPassInTimeOrder) {
  struct Row {
    const char* what;
    std::vector<double> frames;
    std::vector<std::string> expected;
  };
  // 0.125 is exact in binary, so eight such steps reach exactly 1 and the last one fires the
  // second Start.
  const Row rows[] = {
      {"small steps through one pass, wrapping at 1",
       {0.125, 0.125, 0.125, 0.125, 0.125, 0.125, 0.125, 0.125},
       {"Start", "Step1", "Step2", "Start"}},
      {"one big frame over two events", {0.8}, {"Start", "Step1", "Step2"}},
      {"a frame over two whole passes",
       {0.1, 2.2},
       {"Start", "Step1", "Step2", "Start", "Step1", "Step2", "Start", "Step1"}},
      {"landing exactly on an event time fires it once", {0.25, 0.25}, {"Start", "Step1"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Puts the clip back to time 0 and the state back to not entered, so each row raises a first
    // Start of its own.
    animator->rebind();
    events.clear();
    for (double dt : row.frames) step(dt);
    EXPECT_EQ(events, row.expected);
  }
}

TEST_F(AnimatorTest, OneShotEventsFireOnceAndCarryTheirArguments) {
  animator->setTrigger("Attack");
  step(0.1);
  step(0.3);
  step(0.1);  // reaches 1.0: Hit, then the exit fade starts
  step(0.1);
  step(1.0);
  const std::vector<std::string> expected = {"Start", "Swing", "Hit:slash", "Start"};
  // Checked first, since taking three elements from a shorter list would be undefined. Only three
  // are compared, because the 1 s step at the end is as long as a whole pass of Idle and raises
  // more events.
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 3),
            std::vector<std::string>(expected.begin(), expected.begin() + 3));
  // This looks through the whole list: Attack must not raise Hit again while it fades out.
  EXPECT_EQ(std::count(events.begin(), events.end(), "Hit:slash"), 1);
}

// The time of a state that does not loop is not held at 1: 6 s of a 2 s clip give 3.0. No
// transition leads out of Pose, so it stays the current state.
TEST_F(AnimatorTest, AOneShotStateHeldPastItsEndKeepsCounting) {
  animator->play("Pose");
  step(3.0);
  step(3.0);
  EXPECT_FLOAT_EQ(animator->currentState().normalizedTime, 3.0f);
  EXPECT_EQ(current(), "Pose");
}

// During a fade both states count as entered. The target's enter comes when the fade starts, the
// source's exit only when it ends.
TEST_F(AnimatorTest, BehavioursEnterWhenAFadeStartsAndExitWhenItEnds) {
  step(0.1);
  EXPECT_EQ(counts.log, (std::vector<std::string>{"enter:idle"}));
  animator->setTrigger("Attack");
  step(0.1);  // an instant transition: out of Idle, into Attack
  EXPECT_EQ(counts.log, (std::vector<std::string>{"enter:idle", "exit:idle", "enter:attack"}));
  step(0.55);  // past the exit time: Idle is entered as the fade starts
  EXPECT_EQ(counts.count("enter:idle"), 2);
  EXPECT_EQ(counts.count("exit:attack"), 0);
  // Still inside the 0.2 s fade, so Attack has not been left yet.
  step(0.1);
  EXPECT_EQ(counts.count("exit:attack"), 0);
  step(0.15);  // the 0.2 s fade is over
  EXPECT_EQ(counts.count("exit:attack"), 1);
  // A further second adds no entries: a new pass of a looping state is not a new enter, and the
  // used trigger does not start Attack again.
  step(1.0);
  EXPECT_EQ(counts.count("enter:attack"), 1);
  EXPECT_EQ(counts.count("enter:idle"), 2);
}

TEST_F(AnimatorTest, PlayRestartsTheCurrentStateAndEntersItAgain) {
  animator->play("Attack");
  step(0.2);
  // The request is taken before time moves, so the whole 0.2 s count: 0.2 of 0.5 s is 0.4.
  EXPECT_NEAR(animator->currentState().normalizedTime, 0.4f, 1e-5f);
  events.clear();
  animator->play("Attack", 0, 0.0f);
  step(0.05);
  EXPECT_EQ(current(), "Attack");
  // From a new start 0.05 s give 0.1; without the restart the time would be at 0.5.
  EXPECT_NEAR(animator->currentState().normalizedTime, 0.1f, 1e-5f);
  EXPECT_EQ(events, (std::vector<std::string>{"Swing"}));
  // Restarting leaves the state and enters it again, so there is one exit between two enters.
  EXPECT_EQ(counts.count("enter:attack"), 2);
  EXPECT_EQ(counts.count("exit:attack"), 1);
}

TEST_F(AnimatorTest, PlayAtALaterTimeSkipsTheEventsBeforeIt) {
  animator->play("Idle", 0, 0.5f);
  // From 0.5 to 0.8 only the event at 0.75 is passed. Those at 0 and 0.25 lie before the starting
  // point and are not made up for.
  step(0.3);
  EXPECT_EQ(events, (std::vector<std::string>{"Step2"}));
}

TEST_F(AnimatorTest, SpeedZeroFreezesTimeEventsAndFades) {
  animator->play("Pose");
  step(0.1);
  animator->crossFade("Idle", 0.1f);
  animator->setSpeed(0.0f);
  events.clear();
  // The waiting request is taken even at speed 0: the fade begins and Idle is entered, but neither
  // state gets any time. Pose stays at 0.1 of 2 s, which is 0.05.
  step(1.0);
  EXPECT_TRUE(animator->isInTransition(0));
  EXPECT_NEAR(animator->currentState().normalizedTime, 0.05f, 1e-5f);
  EXPECT_EQ(events, (std::vector<std::string>{"Start"}));  // entering happens, time does not move
  animator->setSpeed(1.0f);
  // The fade lasts 0.1 x 2 s = 0.2 s, so 0.3 s at normal speed are enough to end it.
  step(0.3);
  EXPECT_FALSE(animator->isInTransition(0));
  EXPECT_EQ(current(), "Idle");
}

TEST_F(AnimatorTest, ASpeedParameterScalesTheState) {
  animator->play("Walk");
  animator->setFloat("Mult", 2.0f);
  step(0.2);
  // 0.2 s at double speed are 0.4 s of a 0.8 s clip.
  EXPECT_NEAR(animator->currentState().normalizedTime, 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(animator->currentState().speed, 2.0f);
}

TEST_F(AnimatorTest, RebindPutsParametersAndStatesBackToTheirDefaults) {
  animator->setBool("Ready", true);
  animator->setInteger("Count", 7);
  animator->play("Walk");
  animator->play("Wave", 1);
  step(0.1);
  // No step follows, because rebind acts at once on both layers, where play waits for the next
  // update.
  animator->rebind();
  EXPECT_FALSE(animator->getBool("Ready"));
  EXPECT_EQ(animator->getInteger("Count"), 0);
  EXPECT_EQ(current(0), "Idle");
  EXPECT_EQ(current(1), "None");
  EXPECT_FLOAT_EQ(animator->currentState().normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, ARequestBeforeTheFirstUpdateReplacesEnteringTheDefaultState) {
  animator->rebind();
  animator->crossFade("Attack", 0.1f);
  step(0.1);
  EXPECT_EQ(counts.count("enter:idle"), 0);
  EXPECT_EQ(counts.count("enter:attack"), 1);
  step(0.2);
  // Idle was never entered, so it must not be left either, although the fade started from it.
  EXPECT_EQ(counts.count("exit:idle"), 0);
  EXPECT_EQ(current(), "Attack");
}

TEST_F(AnimatorTest, RootMotionHandlerRunsEveryUpdateWithTheAnimationTime) {
  std::vector<float> seen;
  // The time passed in is already scaled by the animator's speed: a frame of 0.1 s at speed 0.5
  // arrives as 0.05.
  animator->setRootMotionHandler([&](float dt) { seen.push_back(dt); });
  step(0.1);
  animator->setSpeed(0.5f);
  step(0.1);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NEAR(seen[0], 0.1f, 1e-6f);
  EXPECT_NEAR(seen[1], 0.05f, 1e-6f);
}

TEST_F(AnimatorTest, StateInfoNamesTheStateAndItsLength) {
  animator->play("Attack");
  step(0.1);
  const engine::AnimatorStateInfo info = animator->currentState();
  EXPECT_TRUE(info.isName("Attack"));
  EXPECT_FALSE(info.isName("Idle"));
  // The hash is the plain string_view hash of the name, so callers can compare it with one they
  // work out themselves.
  EXPECT_EQ(info.nameHash, std::hash<std::string_view>{}("Attack"));
  EXPECT_FLOAT_EQ(info.length, 0.5f);
  EXPECT_FALSE(info.loop);
  // Without a fade there is no next state. Asking for a layer that does not exist gives an invalid
  // info in the same way.
  EXPECT_FALSE(animator->nextState(0).valid());
  EXPECT_FALSE(animator->currentState(5).valid());
}

TEST_F(AnimatorTest, UnknownNamesWarnOnceAndChangeNothing) {
  animator->play("Fly");
  // The controller has two layers, so layer 3 does not exist and Idle must go on undisturbed.
  animator->crossFade("Idle", 0.1f, 3);
  animator->setBool("Nope", true);
  // The same wrong name a second time must not add a second line to the log.
  animator->setBool("Nope", true);
  animator->setFloat("Ready", 1.0f);  // a bool, not a float
  // A null handler takes the fixture's one away, so the Step event at 0.25 s finds nobody and is
  // logged.
  animator->onEvent("Step", nullptr);
  step(0.3);
  step(0.3);
  EXPECT_EQ(current(), "Idle");
  EXPECT_EQ(engine::Log::count("no state 'Fly' on layer 0"), 1u);
  EXPECT_EQ(engine::Log::count("no parameter 'Nope'"), 1u);
  EXPECT_EQ(engine::Log::count("parameter 'Ready' has another type"), 1u);
  EXPECT_EQ(engine::Log::count("no handler for clip event 'Step'"), 1u);
  // A value of the wrong type is dropped, and the bool keeps its default.
  EXPECT_FALSE(animator->getBool("Ready"));
}

TEST_F(AnimatorTest, AnAnimatorWithoutControllerDoesNothing) {
  engine::GameObject& o = scene().create("empty");
  Animator& bare = o.add<Animator>();
  EXPECT_FALSE(bare.loadController("anim/does-not-exist.controller.json"));
  // With no controller there are no parameters: the value is dropped and reads back as false
  // below.
  bare.setBool("IsInteracting", true);
  bare.play("Idle");
  step(0.1);
  EXPECT_FALSE(bare.getBool("IsInteracting"));
  EXPECT_FALSE(bare.currentState().valid());
  EXPECT_EQ(bare.layerCount(), 0);
  EXPECT_TRUE(engine::Log::contains("resource not found"));
}

TEST_F(AnimatorTest, AnimatorsOnInactiveObjectsDoNotMove) {
  animator->gameObject().setActive(false);
  step(0.5);
  EXPECT_TRUE(events.empty());
  animator->gameObject().setActive(true);
  step(0.5);
  // If time had gone on while the object was inactive, the clip would now be at 1.0 s and Step2
  // would be in the list too.
  EXPECT_EQ(events, (std::vector<std::string>{"Start", "Step1"}));
}

TEST_F(AnimatorTest, ClipEndsAndFadesFinishInTheFrameTheirTimeRunsOut) {
  // Attack lasts 0.5 s and raises Hit at its end, where a 0.2 s fade back to Idle begins.
  for (int fps : {30, 50, 60, 100, 144}) {
    SCOPED_TRACE(::testing::Message() << fps << " fps");
    animator->rebind();
    // A step of 0 enters Idle without moving time. The clear after it removes Idle's Start, and
    // also the Hit of the previous frame rate, which would end the search below at once.
    step(0.0);
    events.clear();
    animator->setTrigger("Attack");
    const double dt = 1.0 / fps;
    // Attack is entered at time 0 in this frame, so its 0.5 s are counted from the next one.
    step(dt);
    ASSERT_EQ(current(), "Attack");
    int frames = 0;
    // The limit of one second's worth of frames keeps a missing event from looping for ever.
    while (std::find(events.begin(), events.end(), "Hit:slash") == events.end() && frames < fps) {
      step(dt);
      ++frames;
    }
    // At 60 fps this is 30 frames. Rounding errors from adding up dt must not cost an extra one.
    EXPECT_EQ(frames, static_cast<int>(std::lround(0.5 * fps)));
    EXPECT_TRUE(animator->isInTransition());
    frames = 0;
    while (animator->isInTransition() && frames < fps) {
      step(dt);
      ++frames;
    }
    // At 144 fps 0.2 s are 28.8 frames, so the fade has to end in the 29th.
    EXPECT_EQ(frames, static_cast<int>(std::lround(0.2 * fps)));
  }
}

}  // namespace
