#include "game/player/input_handle.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "game/character/match_link.hpp"
#include "game/player/attack_button.hpp"
#include "game/player/static_thumb.hpp"
#include "game/player/touch_button.hpp"
#include "match/ui/ingame_screen.hpp"

namespace Battle {
namespace {

// This build runs on the desktop; a phone build reads the touch controls only.
constexpr InputType kPlatformInput = InputType::KEYBOARD;

// A flag already set is left alone, so a later frame with the button up cannot erase a press still
// waiting for its physics step.
void latch(bool& flag, TouchButton* button) {
  if (!flag && button) flag = button->GetButtonDown();
}

}  // namespace

void InputHandle::awake() {
  FindControls();
  inputType = kPlatformInput;
}

void InputHandle::FindControls() {
  auto* screen = engine::Engine::current().scene().findFirst<IngameScreen>(true);
  if (!screen) {
    engine::logWarning("input: no in-game screen; only the keys steer the player");
    return;
  }
  jumpButton = screen->jumpButton;
  lightButton = screen->lightAttack;
  skillButton = screen->skillButton;
  dashButton = screen->dashButton;
  staticThumb = screen->staticThumb;
}

void InputHandle::ResetInput() {
  if (staticThumb) staticThumb->horizontal = 0.0f;
  ClearFlags();
  // With the flags already empty, no clearing is left over for the next frame.
  readyToClear = false;
}

void InputHandle::ClearInputs() {
  // Frames that follow each other without a physics step between them stop here and keep their
  // presses.
  if (!readyToClear) return;
  readyToClear = false;
  ClearFlags();
}

void InputHandle::ClearFlags() {
  horizontal = 0.0f;
  jumpPressed = false;
  lightAttackPressed = false;
  skillPressed = false;
  dashPressed = false;
}

void InputHandle::update() {
  // Clearing has to come before sampling, or a press made in this very frame would be wiped before
  // it was used.
  ClearInputs();
  Sample();
}

void InputHandle::Sample() {
  if (MatchState() != GAMESTATE::RUNNING) return;
  if (inputType == InputType::TOUCH) {
    SampleTouch();
  } else {
    SampleKeyboard();
  }
}

void InputHandle::SampleTouch() {
  horizontal = staticThumb ? staticThumb->horizontal : 0.0f;
  latch(jumpPressed, jumpButton);
  latch(skillPressed, skillButton);
  latch(dashPressed, dashButton);
  latch(lightAttackPressed, lightButton);
}

void InputHandle::SampleKeyboard() {
  using engine::Input;
  using engine::Key;
  horizontal = Input::axis("Horizontal");
  // The flag is only raised here, not assigned the key's state, for the same reason as in latch.
  if (Input::pressed(Key::Space)) jumpPressed = true;
  if (Input::pressed(Key::R)) skillPressed = true;
  if (Input::pressed(Key::F)) lightAttackPressed = true;
  if (Input::pressed(Key::LeftShift)) dashPressed = true;
  // On the desktop the mouse is the finger: the on-screen controls work too, the keys first.
  if (horizontal == 0.0f && staticThumb) horizontal = staticThumb->horizontal;
  latch(jumpPressed, jumpButton);
  latch(skillPressed, skillButton);
  latch(dashPressed, dashButton);
  latch(lightAttackPressed, lightButton);
}

}  // namespace Battle
