#include "match/level/lobby_manager.hpp"

#include <vector>

#include "engine/assets/resources.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "game/common/lobby_place.hpp"
#include "game/player/player_manager.hpp"

namespace Battle {

void LobbyManager::OnEnterLobby() {
  OnPlayLevel();
  if (themes.empty()) {
    engine::logError("lobby: no theme to build; the menu has no scenery");
    return;
  }
  engine::GameObject* built = engine::Resources::instantiate(themes.front(), &transform());
  if (!built) {
    engine::logError("lobby: the theme \"" + themes.front() + "\" builds nothing");
    return;
  }
  LobbyPlace* place = built->get<LobbyPlace>();
  if (!place) {
    engine::logError("lobby: the theme \"" + themes.front() + "\" has no lobby place");
    gameObject().scene().destroy(*built);
    return;
  }
  PlayerManager* player = PlayerManager::TryInstance();
  place->ActiveLobby(player ? &player->transform() : nullptr);
}

void LobbyManager::OnPlayLevel() {
  // A copy: destroying detaches each child from this list at once.
  const std::vector<engine::Transform*> children = transform().children();
  for (engine::Transform* child : children) gameObject().scene().destroy(child->gameObject());
}

}  // namespace Battle
