#pragma once

#include "engine/core/component.hpp"
#include "game/player/input_type.hpp"

namespace Battle {

class StaticThumb;
class TouchButton;

// Turns the on-screen controls or the keyboard into latched flags for the player. A press is
// kept until the first frame after a physics step, so every press is seen by at least one
// physics step and at least one frame, whatever order the objects tick in. Sampling happens
// only while the match is RUNNING; a press made otherwise is lost. Main thread.
class InputHandle : public engine::Component {
 public:
  InputType inputType = InputType::KEYBOARD;
  TouchButton* jumpButton = nullptr;
  TouchButton* lightButton = nullptr;
  TouchButton* skillButton = nullptr;
  TouchButton* dashButton = nullptr;
  StaticThumb* staticThumb = nullptr;
  // -1..1.
  float horizontal = 0.0f;
  bool jumpPressed = false;
  bool lightAttackPressed = false;
  // Sampled, but no fighter has a skill to read it.
  bool skillPressed = false;
  bool dashPressed = false;
  // A physics step has seen the flags; the next frame clears them.
  bool readyToClear = false;
  // Set by ActiveInput and Deactive; nothing reads it.
  bool isActive = false;

  // Takes the controls of the in-game screen (inactive ones included); without one only the
  // keys steer.
  void FindControls();
  // Clears the thumb, the horizontal value, the flags and readyToClear.
  void ResetInput();
  // When a physics step has seen the flags: clears them (as each frame does).
  void ClearInputs();
  void ActiveInput() { isActive = true; }
  void Deactive() { isActive = false; }

 protected:
  // When created: the controls of the in-game screen; TOUCH on phones, else KEYBOARD.
  void awake() override;
  // Each frame: the clearing, then the sampling.
  void update() override;
  // Each physics step: the flags were seen.
  void fixedUpdate() override { readyToClear = true; }

 private:
  void ClearFlags();
  void Sample();
  void SampleTouch();
  void SampleKeyboard();
};

}  // namespace Battle
