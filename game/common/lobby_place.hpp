#pragma once

#include "engine/core/component.hpp"

namespace engine {
class Transform;
}

namespace Battle {

// A piece of the menu lobby with the spot where the player stands.
class LobbyPlace : public engine::Component {
 public:
  engine::Transform* playerPos = nullptr;

  // Moves the player's root object, handed over by whoever opens the lobby (none moves
  // nothing), to playerPos.
  void ActiveLobby(engine::Transform* player);
};

}  // namespace Battle
