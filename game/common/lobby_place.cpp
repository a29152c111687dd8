/*
 * Places the player's root object at the lobby spot, and quietly does nothing while the spot or
 * the player is absent.
 */
#include "game/common/lobby_place.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "game/player/player_manager.hpp"

namespace Battle {

void LobbyPlace::ActiveLobby() {
  if (!playerPos) return;
  if (PlayerManager* player = PlayerManager::TryInstance()) {
    player->transform().setPosition(playerPos->position());
  }
}

}  // namespace Battle
