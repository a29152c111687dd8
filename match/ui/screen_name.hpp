#pragma once

#include <string_view>

namespace Battle {

// The game's full screens; UIManager switches between them by this name.
enum class ScreenName { MENU = 0, INGAME = 1, REVIVE = 2, WIN = 3, LOSE = 4, WINBOSS = 5 };

// The enumerator's own name ("INGAME"), as log lines write it.
constexpr std::string_view ToString(ScreenName name) {
  switch (name) {
    case ScreenName::MENU:
      return "MENU";
    case ScreenName::INGAME:
      return "INGAME";
    case ScreenName::REVIVE:
      return "REVIVE";
    case ScreenName::WIN:
      return "WIN";
    case ScreenName::LOSE:
      return "LOSE";
    case ScreenName::WINBOSS:
      return "WINBOSS";
  }
  return "?";
}

}  // namespace Battle
