#pragma once

#include <vector>

#include "match/equipment/tab.hpp"

namespace engine {
class UiButton;
}

namespace Battle {

// The rune page: its skill buttons are shown and hidden with it; they have no action, on purpose.
class RuneTab : public Tab {
 public:
  std::vector<engine::UiButton*> skillButtons;
};

}  // namespace Battle
