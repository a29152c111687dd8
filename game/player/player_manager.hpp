#pragma once

#include "game/common/singleton.hpp"

namespace Battle {

class InputHandle;
class PlayerController;

// The player's root object: its position is the player's position for the camera, the audio
// distance rule and the lobby. It holds the player's controller and input and forwards the
// frame to them.
//
// Only the object and its two references stand here so far; the player's own set-up and
// ticks come with the player code.
class PlayerManager : public Singleton<PlayerManager> {
 public:
  PlayerController* playerController = nullptr;
  InputHandle* input = nullptr;
};

}  // namespace Battle
