#include "game/character/match_link.hpp"

#include "match/flow/game_manager.hpp"

namespace Battle {

GAMESTATE MatchState() {
  const GameManager* game = GameManager::TryInstance();
  return game ? game->currentState : GAMESTATE::RUNNING;
}

}  // namespace Battle
