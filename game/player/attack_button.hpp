#pragma once

#include "game/player/touch_button.hpp"

namespace engine {
class UiImage;
}

namespace Battle {

// The light-attack button, with the icon of the held weapon's attack.
class AttackButton : public TouchButton {
 public:
  engine::UiImage* icon = nullptr;
};

}  // namespace Battle
