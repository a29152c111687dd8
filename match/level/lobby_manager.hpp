#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace Battle {

// The parent of the menu's lobby scenery. Main thread.
class LobbyManager : public engine::Component {
 public:
  // Resource paths of the lobby themes (templates whose root carries a LobbyPlace); only the
  // first is built.
  std::vector<std::string> themes;

  // The menu opens: the scenery is built anew from the first theme and the player moves to
  // its spot. Without a theme, or with one that builds no lobby, it is logged and the lobby
  // stays empty.
  void OnEnterLobby();
  // A match starts: the scenery goes.
  void OnPlayLevel();
};

}  // namespace Battle
