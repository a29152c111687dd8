#pragma once

#include <string_view>
#include <vector>

#include "match/flow/arena.hpp"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace Battle {

class AICharacter;
class PlayerManager;

// The scenes of the game and of its tests: the managers the fighters call
// (data, game, audio, camera, UI), the floating damage numbers and the player, put into play
// either on a development arena from a level file, with its bots from the pool "Character"
// and the match RUNNING, or in a campaign level; the in-game screen is up. Main thread.
class ArenaScene {
 public:
  struct Built {
    PlayerManager* player = nullptr;
    // The development arena's bots, in play.
    std::vector<AICharacter*> bots;
    Arena::Built arena;
  };

  // `camera`: an existing camera object to move under the camera rig; null makes one.
  // `withBots`: false leaves the level's bots out (a player alone in the arena).
  static Built Build(engine::Scene& scene, engine::GameObject* camera = nullptr,
                     std::string_view levelPath = Arena::kDefaultLevel, bool withBots = true);
  // The same managers and player with the level runtime in place of the development arena:
  // the campaign's levels and lobby registered, the level controller and the lobby on the
  // game manager, the campaign level the player is at loaded, counting down to the fight, and
  // the player's and the bots' rows on the score board. The returned arena is empty.
  static Built BuildCampaign(engine::Scene& scene, engine::GameObject* camera = nullptr);
  // The game: the same managers, the level runtime and the player, with the game manager
  // created first and the data, the UI and the player initialised after it in that order; its
  // first frame opens the menu in the lobby. The returned arena is empty.
  static Built BuildGame(engine::Scene& scene, engine::GameObject* camera = nullptr);
};

}  // namespace Battle
