#pragma once

#include "match/flow/game_manager.hpp"

namespace Battle {

class LevelController;

// The match's state; without a game manager (a bare test scene) the fight runs.
inline GAMESTATE MobMatchState() {
  GameManager* game = GameManager::Instance();
  return game ? game->currentState : GAMESTATE::RUNNING;
}

// The running level, or null.
inline LevelController* MobLevel() {
  GameManager* game = GameManager::Instance();
  return game ? game->levelController : nullptr;
}

}  // namespace Battle
