#pragma once

#include <string_view>

namespace Battle {

// The game's popups; PopupManager shows them by this name. No popup has the value 1.
enum class PopupName {
  SETTING = 0,
  DAILYREWARD = 2,
  MISTERYCARD = 3,
  TUTORIAL = 4,
  REWARD = 5,
  NOTENOUGHCOIN = 6,
};

// The enumerator's own name ("SETTING"), as log lines write it.
constexpr std::string_view ToString(PopupName name) {
  switch (name) {
    case PopupName::SETTING:
      return "SETTING";
    case PopupName::DAILYREWARD:
      return "DAILYREWARD";
    case PopupName::MISTERYCARD:
      return "MISTERYCARD";
    case PopupName::TUTORIAL:
      return "TUTORIAL";
    case PopupName::REWARD:
      return "REWARD";
    case PopupName::NOTENOUGHCOIN:
      return "NOTENOUGHCOIN";
  }
  return "?";
}

}  // namespace Battle
