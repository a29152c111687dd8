#pragma once

#include <glm/vec3.hpp>

#include "game/common/singleton.hpp"

namespace Battle {

class InputHandle;
class PlayerController;

// The player's root object: its position is the player's position for the camera, the audio
// distance rule and the lobby. It holds the player's controller and input and forwards the
// frame and the physics steps to the controller, which has no ticks of its own. Main thread.
class PlayerManager : public Singleton<PlayerManager> {
 public:
  PlayerController* playerController = nullptr;
  InputHandle* input = nullptr;

  // Once, by the game manager at start-up: initialises the controller (which puts it in
  // play).
  void Initialize();
  // A level is set up: the player stands at `position` and is put into play again.
  void OnPlayLevel(const glm::vec3& position);
  // The input is reset and the controller put into play; back to the menu (`menu`) also
  // cancels a respawn in progress.
  void ResetCharacter(bool menu);
  // The last life is gone: the match layer is told.
  void OnDie();

 protected:
  // Registers the instance and hands the player to the audio manager as its listener; the
  // start does it again for an audio manager made after the player.
  void awake() override;
  void start() override;
  void update() override;
  void fixedUpdate() override;

 private:
  void HandListener();
};

}  // namespace Battle
