// The authored fighter model: the controller's vocabulary and the skeleton it draws.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/animator.hpp"
#include "engine/anim/skeleton_figure.hpp"
#include "engine/core/log.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using engine::AnimationEvent;
using engine::Animator;
using engine::AnimatorController;
using engine::SkeletonData;
using Type = AnimatorController::ParameterType;

constexpr const char* kController = "anim/humanoid.controller.json";
constexpr const char* kSkeleton = "skeletons/humanoid.json";
// These are the places of the layers in the controller's list, so the order in the JSON file has
// to match them.
constexpr int kLocomotion = 0;
constexpr int kAction = 1;

// Sets a bool parameter when its state is entered, as the game's behaviour of that name does.
class SetBoolOnEnter : public engine::StateBehaviour {
 public:
  SetBoolOnEnter(std::string name, bool value) : name_(std::move(name)), value_(value) {}
  void onStateEnter(Animator& a, const engine::AnimatorStateInfo&, int) override {
    a.setBool(name_, value_);
  }

 private:
  std::string name_;
  bool value_;
};

// The tests run on the content files themselves and not on JSON written here, so an edit to either
// file can make them fail.
class HumanoidContentTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    controller = AnimatorController::load(kController);
    skeleton = SkeletonData::load(kSkeleton);
    // The tests use both pointers without a check of their own, so a file that does not load stops
    // them here.
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(skeleton, nullptr);
  }

  // Puts figure and animator on one object. The behaviour and the handlers are in place before the
  // caller's first step, so the first states entered already find them.
  Animator& makeFighter() {
    engine::GameObject& o = scene().create("fighter");
    engine::SkeletonFigure& figure = o.add<engine::SkeletonFigure>();
    figure.setSkeleton(skeleton);
    Animator& a = o.add<Animator>();
    a.setController(controller);
    // at() throws when a key is absent, so an entry without stateName or status cannot pass as a
    // silent default.
    a.registerBehaviour("ResetState", [](const nlohmann::json& p) {
      return std::make_unique<SetBoolOnEnter>(p.at("stateName").get<std::string>(),
                                              p.at("status").get<bool>());
    });
    a.onEvent("TriggerSkill", [this](const AnimationEvent&) { ++triggerSkill; });
    // The event opens the combo window by setting the bool; the handler does nothing to close it
    // again.
    a.onEvent("ActiveCombo", [this, &a](const AnimationEvent&) {
      ++activeCombo;
      a.setBool("CandoCombo", true);
    });
    return a;
  }

  // What the fighters' animator wrapper does to play an action.
  static void playAction(Animator& a, const char* state, bool interacting) {
    // The fade waits for the next update while the bool changes at once, so IsInteracting has its
    // new value before the state changes.
    a.crossFade(state, 0.1f, kAction);
    a.setBool("IsInteracting", interacting);
  }

  std::shared_ptr<const AnimatorController> controller;
  std::shared_ptr<const SkeletonData> skeleton;
  int triggerSkill = 0;
  int activeCombo = 0;
};

TEST_F(HumanoidContentTest, ControllerOffersTheFightersVocabulary) {
  const std::map<std::string, Type> parameters = {
      {"IsInteracting", Type::Bool}, {"CandoCombo", Type::Bool}, {"IsOnGround", Type::Bool},
      {"IsStunning", Type::Bool},    {"IsDashing", Type::Bool},  {"MoveAmount", Type::Float},
      {"VelocityY", Type::Float}};
  for (const auto& [name, type] : parameters) {
    SCOPED_TRACE(name);
    const int i = controller->parameterIndex(name);
    // A negative index means an unknown name. It must not reach the cast below, which would turn
    // it into a huge number.
    ASSERT_GE(i, 0);
    EXPECT_EQ(controller->parameters()[static_cast<std::size_t>(i)].type, type);
  }
  // Asserted, because the loops below index the list with the two layer constants.
  ASSERT_EQ(controller->layers().size(), 2u);
  for (const char* s : {"Idle", "Run", "Jump", "Fall"}) {
    EXPECT_GE(controller->layers()[kLocomotion].stateIndex(s), 0) << s;
  }
  for (const char* s :
       {"Empty", "Attack1", "Attack2", "Attack3", "Hit", "KnockBack", "Stun", "Dead", "Dash"}) {
    EXPECT_GE(controller->layers()[kAction].stateIndex(s), 0) << s;
  }
}

TEST_F(HumanoidContentTest, EveryAttackHitsBeforeItOpensItsComboWindow) {
  const auto& layer = controller->layers()[kAction];
  for (const char* s : {"Attack1", "Attack2", "Attack3"}) {
    SCOPED_TRACE(s);
    const auto& events = layer.states[static_cast<std::size_t>(layer.stateIndex(s))].events;
    // Exactly two events are expected, which also makes the indexing below valid.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].handler, "TriggerSkill");
    EXPECT_EQ(events[1].handler, "ActiveCombo");
    // The next attack may take over as soon as the window is open, so a hit that came after it
    // could be cut off.
    EXPECT_LT(events[0].time, events[1].time);
  }
}

TEST_F(HumanoidContentTest, SkeletonHasEveryClipSkinAndBoneThatIsAskedFor) {
  for (const auto& layer : controller->layers()) {
    for (const auto& state : layer.states) {
      // A state without a clip has nothing to look up in the skeleton.
      if (!state.clip.empty()) {
        EXPECT_NE(skeleton->animation(state.clip), nullptr) << state.clip;
      }
    }
  }
  // These clips are looked up by name here and not through a controller state, so the loop above
  // does not vouch for them.
  EXPECT_NE(skeleton->animation("1_/Cry 1"), nullptr);
  for (int i = 2; i <= 9; ++i) {
    EXPECT_NE(skeleton->animation("1_/Happy " + std::to_string(i)), nullptr) << i;
  }
  for (const char* bone :
       {"hips", "torso", "head", "arm_upper_l", "arm_lower_l", "hand_l", "arm_upper_r",
        "arm_lower_r", "hand_r", "leg_upper_l", "leg_lower_l", "leg_upper_r", "leg_lower_r"}) {
    EXPECT_GE(skeleton->boneIndex(bone), 0) << bone;
  }
  EXPECT_EQ(skeleton->defaultSkin(), "Base");
  EXPECT_GE(skeleton->skins().size(), 10u);
}

TEST_F(HumanoidContentTest, ComboStepsHitOnceEachAndTheActionLayerCleansUpAfter) {
  Animator& a = makeFighter();
  // Enters the default states without moving time, so the request fades from a state already
  // entered instead of replacing its entry.
  step(0.0);
  playAction(a, "Attack1", true);
  run(0.4, 0.02);
  EXPECT_EQ(triggerSkill, 1);
  EXPECT_EQ(activeCombo, 1);
  EXPECT_TRUE(a.getBool("CandoCombo"));
  EXPECT_TRUE(a.getBool("IsInteracting"));

  // The next request inside the window, as the combo does it.
  playAction(a, "Attack2", true);
  // Closes the window that Attack1 opened, so it takes Attack2's own event to open it again.
  a.setBool("CandoCombo", false);
  run(0.3, 0.02);
  EXPECT_EQ(triggerSkill, 2);
  EXPECT_TRUE(a.currentState(kAction).isName("Attack2"));

  // This gives Attack2 time to open its window and run out. Each attack has then added one to both
  // counters, and on the way back to Empty both bools have been cleared without any call from the
  // test.
  run(1.0, 0.02);
  EXPECT_TRUE(a.currentState(kAction).isName("Empty"));
  EXPECT_FALSE(a.getBool("IsInteracting"));
  EXPECT_FALSE(a.getBool("CandoCombo"));
  EXPECT_EQ(triggerSkill, 2);
  EXPECT_EQ(activeCombo, 2);
}

TEST_F(HumanoidContentTest, LocomotionFollowsGroundAndSpeed) {
  Animator& a = makeFighter();
  struct Row {
    bool onGround;
    float moveAmount;
    float velocityY;
    const char* state;
  };
  // Each row goes on from the state the last one reached, so the order matters: the rows walk from
  // the ground into the air and back. In the air the sign of VelocityY decides: 8 gives Jump, -3
  // gives Fall.
  const Row rows[] = {
      {true, 0.0f, 0.0f, "Idle"},   {true, 1.0f, 0.0f, "Run"},  {false, 1.0f, 8.0f, "Jump"},
      {false, 1.0f, -3.0f, "Fall"}, {true, 1.0f, 0.0f, "Run"},  {true, 0.0f, 0.0f, "Idle"},
      {false, 0.0f, -2.0f, "Fall"}, {true, 0.0f, 0.0f, "Idle"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.state);
    a.setBool("IsOnGround", row.onGround);
    a.setFloat("MoveAmount", row.moveAmount);
    a.setFloat("VelocityY", row.velocityY);
    // The current state changes only when a fade is over, so each row gets half a second before
    // the check.
    run(0.5, 0.02);
    EXPECT_TRUE(a.currentState(kLocomotion).isName(row.state)) << a.currentState(kLocomotion).name;
  }
}

TEST_F(HumanoidContentTest, KnockBackHoldsWhileTheFighterIsStunned) {
  Animator& a = makeFighter();
  step(0.0);
  // Set before the action starts, so the hold is in force from the first frame of KnockBack.
  a.setBool("IsStunning", true);
  playAction(a, "KnockBack", true);
  run(1.5, 0.02);
  EXPECT_TRUE(a.currentState(kAction).isName("KnockBack"));
  EXPECT_TRUE(a.getBool("IsInteracting"));
  // No new action is requested, so clearing this bool is what lets KnockBack end and the layer go
  // back to Empty.
  a.setBool("IsStunning", false);
  run(0.5, 0.02);
  EXPECT_TRUE(a.currentState(kAction).isName("Empty"));
  EXPECT_FALSE(a.getBool("IsInteracting"));
}

TEST_F(HumanoidContentTest, DeadStaysUntilTheAnimatorIsRebound) {
  Animator& a = makeFighter();
  step(0.0);
  playAction(a, "Dead", true);
  run(3.0, 0.05);
  EXPECT_TRUE(a.currentState(kAction).isName("Dead"));
  // rebind puts the parameters back to their defaults as well, and the step after it enters the
  // default states again.
  a.rebind();
  step(0.05);
  EXPECT_TRUE(a.currentState(kAction).isName("Empty"));
  EXPECT_FALSE(a.getBool("IsInteracting"));
}

TEST_F(HumanoidContentTest, AnActionCoversTheLocomotionPose) {
  Animator& a = makeFighter();
  auto* figure = a.gameObject().get<engine::SkeletonFigure>();
  a.setFloat("MoveAmount", 1.0f);
  run(1.0, 0.02);
  // Read into a plain number now, because the bone moves on with the frames that follow.
  const float runningArm = figure->bone("arm_upper_l")->rotation;
  playAction(a, "Dash", false);
  run(0.15, 0.02);
  const float dashingArm = figure->bone("arm_upper_l")->rotation;
  // The arm has to differ clearly and not by a rounding error: the pose of the action layer must
  // win over the locomotion layer, which keeps playing below it.
  EXPECT_GT(std::abs(dashingArm - runningArm), 5.0f);
  EXPECT_FALSE(engine::Log::contains("no animation"));  // every clip resolved
}

}  // namespace
