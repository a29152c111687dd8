#pragma once

#include <string_view>

#include "match/flow/arena.hpp"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace Battle {

class PlayerManager;

// The scenes the game can open in until the match flow lands: the managers the fighters call
// (data, game, audio, camera, UI), the floating damage numbers and the player, put into play
// either on a development arena from a level file with the match RUNNING, or in a campaign
// level; the in-game screen is up. Main thread.
class ArenaScene {
 public:
  struct Built {
    PlayerManager* player = nullptr;
    Arena::Built arena;
  };

  // `camera`: an existing camera object to move under the camera rig; null makes one.
  static Built Build(engine::Scene& scene, engine::GameObject* camera = nullptr,
                     std::string_view levelPath = Arena::kDefaultLevel);
  // The same managers and player with the level runtime in place of the development arena:
  // the campaign's levels and lobby registered, the level controller and the lobby on the
  // game manager, and the campaign level the player is at loaded, counting down to the
  // fight. The returned arena is empty.
  static Built BuildCampaign(engine::Scene& scene, engine::GameObject* camera = nullptr);
};

}  // namespace Battle
