#pragma once

#include <array>

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"

namespace engine {
class UiImage;
}

namespace Battle {

class ShopSkin;

// A tab's button along the top of the skin shop; a press opens its tab. Main thread.
class ShopTabButton : public engine::Component {
 public:
  ShopSkin* shopSkin = nullptr;
  engine::UiImage* bg = nullptr;
  // [0] normal, [1] selected.
  std::array<engine::Color, 2> bgSprs{};

  // Keeps the shop.
  void Initialize(ShopSkin& shop) { shopSkin = &shop; }
  // Opens this button's tab and shows the button selected.
  void Select();
  void Deselect();
};

}  // namespace Battle
