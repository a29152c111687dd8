#pragma once

namespace Battle {

class Controller;
class Movement;

// The start of every fighter's physics step (player, bots, mobs, bosses).
//
// The velocity is read first: Core::UpdateLogicCore reads the body once per frame, but a
// frame may hold several physics steps, and a setter that keeps one axis from a value read
// in the frame would undo what the steps in between did (gravity, a push).
//
// Returns the fighter's movement with the body's velocity of now, or null when the fighter
// is out of play or has no movement (the step then does nothing). Allocates nothing.
Movement* BeginPhysicsStep(Controller& fighter);

// A latched press (jump, dash, attack) starts one move: true once, and the latch is cleared,
// so a second physics step or frame before the input's own clearing cannot start it again.
// Put it last in the move's condition, so that a press the move refuses (stunned, no jump
// left) is not used up: `if (jumpCount > 0 && !isStunning && UsePress(input.jumpPressed))`.
inline bool UsePress(bool& latched) {
  const bool pressed = latched;
  latched = false;
  return pressed;
}

}  // namespace Battle
