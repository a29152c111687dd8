#pragma once

namespace Battle {

// Where the player's input comes from: the keyboard (desktop, where the mouse also works the
// on-screen controls) or the touch controls (phones).
enum class InputType { KEYBOARD = 0, TOUCH = 1 };

}  // namespace Battle
