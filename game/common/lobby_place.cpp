#include "game/common/lobby_place.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"

namespace Battle {

void LobbyPlace::ActiveLobby(engine::Transform* player) {
  if (playerPos && player) player->setPosition(playerPos->position());
}

}  // namespace Battle
