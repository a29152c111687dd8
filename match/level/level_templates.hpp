#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class ContentRecord;
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace Battle {

// The level set as templates by resource path, read from its index (assets/levels/
// levels.json, see the README beside it): campaign level n as "Level/Lv n", boss level n as
// "Level/Boss" + n, each lobby theme as "Lobby/" + its name. Each file is read once, when
// the set is registered; a file that is missing or broken is logged and its level left out
// (a later LoadLevel of it goes back to the menu). Main thread.
class LevelTemplates {
 public:
  static constexpr const char* kIndex = "levels/levels.json";

  struct Set {
    // The number of campaign levels (the game manager's maxLevel).
    int campaignLevels = 0;
    // Resource paths of the lobby themes, in the index's order.
    std::vector<std::string> lobbyThemes;
  };

  // Registers the set with the running engine.
  static Set Register(std::string_view indexPath = kIndex);

  // A level from its data: its root (with LevelInfo) under `parent`, inactive until the
  // level is initialised, with its solids, scenery, player start, spawners, hazards and
  // billboard points.
  static engine::GameObject& BuildLevel(engine::Scene& scene, engine::Transform* parent,
                                        const engine::ContentRecord& data);
  // A lobby theme from its data: its root (with LobbyPlace) and its scenery.
  static engine::GameObject& BuildLobby(engine::Scene& scene, engine::Transform* parent,
                                        const engine::ContentRecord& data);
};

}  // namespace Battle
