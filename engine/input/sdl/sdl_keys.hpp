#pragma once

#include <SDL_keycode.h>

#include "engine/input/key.hpp"

namespace engine {

// The engine key for an SDL key code (by the printed key, so R is R on any layout);
// Key::Unknown for keys the game does not read.
Key keyFromSdl(SDL_Keycode code);

}  // namespace engine
