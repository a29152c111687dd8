/*
 * Checks how player input is sampled from the keyboard and from the on-screen controls. The
 * fixture builds the match UI and a running game manager before it adds the input component, then
 * the tests inject key or pointer events, advance frames and read the component's flags and axis.
 * The central rule is the latch between frames and physics steps: a press is sampled in a frame,
 * held while no physics step has run, and cleared in the frame whose step saw it. Sampling also
 * depends on the match state, so a manager in the running state must exist first.
 */
#include "game/player/input_handle.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "game/player/attack_button.hpp"
#include "game/player/static_thumb.hpp"
#include "game/player/touch_button.hpp"
#include "match/flow/game_manager.hpp"
#include "match/ui/game_ui_builder.hpp"
#include "match/ui/ingame_screen.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using Battle::GAMESTATE;
using Battle::InputHandle;
using Battle::InputType;
using engine::Input;
using engine::Key;

// Frames four times shorter than a physics step, so several frames pass between two steps.
constexpr double kShortFrame = 0.005;

// Counts the physics steps and what each saw of one of the input's flags.
class StepProbe : public engine::Component {
 public:
  InputHandle* input = nullptr;
  // Pointer to member, so one probe can watch a different flag in each case without new code.
  bool InputHandle::*flag = nullptr;
  int steps = 0;
  int stepsThatSawIt = 0;

 protected:
  void fixedUpdate() override {
    ++steps;
    // Both pointers start null, so the probe can already run and count steps before a test has
    // chosen an input and a flag.
    if (input && flag && input->*flag) ++stepsThatSawIt;
  }
};

class InputHandleTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The UI has to exist before the input component is added, because the controls are looked up
    // from the in-game screen. The first test compares them without advancing a frame.
    Battle::GameUiBuilder::Build(scene());
    screen = scene().findFirst<Battle::IngameScreen>(true);
    game = &scene().create("GameManager").add<Battle::GameManager>();
    // Set by hand because presses and axis are ignored in the stopped and paused states.
    game->currentState = GAMESTATE::RUNNING;
    input = &scene().create("Input").add<InputHandle>();
  }

  Battle::IngameScreen* screen = nullptr;
  Battle::GameManager* game = nullptr;
  InputHandle* input = nullptr;
};

TEST_F(InputHandleTest, ItTakesTheControlsOfTheInGameScreen) {
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(input->jumpButton, screen->jumpButton);
  EXPECT_EQ(input->lightButton, screen->lightAttack);
  EXPECT_EQ(input->skillButton, screen->skillButton);
  EXPECT_EQ(input->dashButton, screen->dashButton);
  EXPECT_EQ(input->staticThumb, screen->staticThumb);
  EXPECT_EQ(input->inputType, InputType::KEYBOARD);
}

TEST_F(InputHandleTest, AKeyPressStaysLatchedUntilAPhysicsStepHasSeenIt) {
  struct Case {
    Key key;
    bool InputHandle::*flag;
  };
  auto& probe = scene().create("Probe").add<StepProbe>();
  probe.input = input;
  for (const Case& c :
       {Case{Key::Space, &InputHandle::jumpPressed}, Case{Key::F, &InputHandle::lightAttackPressed},
        Case{Key::R, &InputHandle::skillPressed},
        Case{Key::LeftShift, &InputHandle::dashPressed}}) {
    SCOPED_TRACE(static_cast<int>(c.key));
    probe.flag = c.flag;
    // Start in the frame right after a physics step, so the press has frames to wait through.
    for (int steps = probe.steps; probe.steps == steps;) step(kShortFrame);
    // Steps taken while aligning the clock are not part of the measurement, so the count restarts
    // here.
    probe.stepsThatSawIt = 0;
    Input::injectKeyDown(c.key);
    step(kShortFrame);
    Input::injectKeyUp(c.key);
    ASSERT_TRUE(input->*c.flag);
    // The key is up again, yet the press waits for a physics step.
    int framesWaited = 0;
    for (int steps = probe.steps; probe.steps == steps; ++framesWaited) {
      // Runs before each further frame, so the flag is checked in the very last frame before the
      // physics step as well.
      EXPECT_TRUE(input->*c.flag) << "frame " << framesWaited;
      step(kShortFrame);
    }
    // One frame samples the press, which leaves about three of the four to wait through. Asking
    // for two tolerates rounding in the clock while still proving that the press outlived its key.
    EXPECT_GE(framesWaited, 2);
    // Exactly one: zero would mean a lost press, two would mean that one press acted twice.
    EXPECT_EQ(probe.stepsThatSawIt, 1);
    // The frame of that step cleared it.
    EXPECT_FALSE(input->*c.flag);
  }
}

TEST_F(InputHandleTest, TheHorizontalAxisFollowsTheKeysAndTheZonesWhenNoKeyIsDown) {
  Input::injectKeyDown(Key::Left);
  step();
  EXPECT_FLOAT_EQ(input->horizontal, -1.0f);
  Input::injectKeyUp(Key::Left);
  // The right zone stays entered for the rest of the test, so the later key press competes with
  // it.
  screen->staticThumb->RightEnter();
  step();
  EXPECT_FLOAT_EQ(input->horizontal, 1.0f);
  Input::injectKeyDown(Key::A);
  step();
  // A gives -1 although the right zone still asks for +1, so a key that is down wins over the
  // zones.
  EXPECT_FLOAT_EQ(input->horizontal, -1.0f);
  Input::injectKeyUp(Key::A);
}

TEST_F(InputHandleTest, TouchReadsTheZonesAndLatchesEachButtonOnce) {
  input->inputType = InputType::TOUCH;
  screen->staticThumb->LeftEnter();
  // The pointer is never lifted, which separates the one-time press from the held state checked
  // below.
  screen->jumpButton->pointerDown({});
  screen->lightAttack->pointerDown({});
  step();
  EXPECT_FLOAT_EQ(input->horizontal, -1.0f);
  EXPECT_TRUE(input->jumpPressed);
  EXPECT_TRUE(input->lightAttackPressed);
  EXPECT_FALSE(input->dashPressed);
  // The press was consumed by the read, though the button is still held.
  EXPECT_FALSE(screen->jumpButton->buttonPressed);
  // Reading the press clears only the press mark. The held state survives, so a finger left on the
  // button does not latch a second press.
  EXPECT_TRUE(screen->jumpButton->GetButton());
  // Keys are not read on touch.
  Input::injectKeyDown(Key::LeftShift);
  step();
  Input::injectKeyUp(Key::LeftShift);
  EXPECT_FALSE(input->dashPressed);
}

TEST_F(InputHandleTest, OnTheDesktopTheButtonsWorkToo) {
  // The input type is left at its keyboard default here, yet the on-screen button still latches a
  // dash.
  screen->dashButton->pointerDown({});
  step();
  EXPECT_TRUE(input->dashPressed);
}

TEST_F(InputHandleTest, NothingIsSampledUnlessTheMatchRuns) {
  for (GAMESTATE state : {GAMESTATE::STOP, GAMESTATE::PAUSE}) {
    game->currentState = state;
    Input::injectKeyDown(Key::Space);
    Input::injectKeyDown(Key::D);
    step();
    EXPECT_FALSE(input->jumpPressed);
    EXPECT_FLOAT_EQ(input->horizontal, 0.0f);
    // Released before the match runs again. A press made while stopped is dropped, not queued for
    // the moment play resumes.
    Input::injectKeyUp(Key::Space);
    Input::injectKeyUp(Key::D);
    game->currentState = GAMESTATE::RUNNING;
    step();
    EXPECT_FALSE(input->jumpPressed);  // the press was lost
  }
}

TEST_F(InputHandleTest, ResettingClearsEverythingAndClearingWaitsForAStep) {
  screen->staticThumb->RightEnter();
  Input::injectKeyDown(Key::Space);
  step();
  Input::injectKeyUp(Key::Space);
  ASSERT_TRUE(input->jumpPressed);
  // The gate is set by hand, so the result does not depend on whether the frame above contained a
  // physics step.
  input->readyToClear = false;
  input->ClearInputs();
  EXPECT_TRUE(input->jumpPressed);
  input->readyToClear = true;
  input->ClearInputs();
  EXPECT_FALSE(input->jumpPressed);
  // Clearing closes the gate again, so one physics step allows one clearing.
  EXPECT_FALSE(input->readyToClear);

  input->jumpPressed = input->dashPressed = true;
  input->readyToClear = true;
  // Unlike ClearInputs, the reset also drops the thumb's own axis. Without that, the zone entered
  // at the start would steer again in the next sampled frame.
  input->ResetInput();
  EXPECT_FALSE(input->jumpPressed);
  EXPECT_FALSE(input->dashPressed);
  EXPECT_FALSE(input->readyToClear);
  EXPECT_FLOAT_EQ(input->horizontal, 0.0f);
  EXPECT_FLOAT_EQ(screen->staticThumb->horizontal, 0.0f);
}

using InputHandleAloneTest = testing_support::EngineTest;

// Built on the bare engine fixture, so no in-game screen exists and the control pointers stay
// null. The frame must get through sampling with those nulls and still read the keyboard.
TEST_F(InputHandleAloneTest, WithoutAnInGameScreenOnlyTheKeysSteer) {
  scene().create("GameManager").add<Battle::GameManager>().currentState = GAMESTATE::RUNNING;
  auto& alone = scene().create("Alone").add<InputHandle>();
  EXPECT_EQ(alone.jumpButton, nullptr);
  EXPECT_EQ(alone.staticThumb, nullptr);
  Input::injectKeyDown(Key::Space);
  step();
  Input::injectKeyUp(Key::Space);
  EXPECT_TRUE(alone.jumpPressed);
}

}  // namespace
