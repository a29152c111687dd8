#pragma once

#include <string_view>

#include "match/flow/arena.hpp"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace Battle {

class PlayerManager;

// The scene the game opens in until the match flow lands: the managers the fighters call
// (data, game, audio, camera, UI), the floating damage numbers, an arena from a level file
// and the player put into play on it, with the in-game screen up and the match RUNNING.
// Main thread.
class ArenaScene {
 public:
  struct Built {
    PlayerManager* player = nullptr;
    Arena::Built arena;
  };

  // `camera`: an existing camera object to move under the camera rig; null makes one.
  static Built Build(engine::Scene& scene, engine::GameObject* camera = nullptr,
                     std::string_view levelPath = Arena::kDefaultLevel);
};

}  // namespace Battle
