#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "game/common/tab_data_object.hpp"
#include "match/shop/skin_type.hpp"

namespace engine {
class Transform;
}

namespace Battle {

class ShopItem;
class ShopSkin;

// One tab of the skin shop: a page of skins of one unlock kind, shown as a grid of tiles.
// Main thread.
class ShopTab : public engine::Component {
 public:
  TabDataObject pageItems;
  SkinType skinType = SkinType::NORMAL;
  // The layout of one tile (assets/).
  std::string tileLayout = "ui/shop_item.json";
  // Parent of the tiles (a grid).
  engine::Transform* holder = nullptr;
  std::vector<ShopItem*> items;

  // One tile per skin of the page, in order; a skin missing from the catalogue gets none.
  void Initialize(ShopSkin& shop);
  // Every tile checks its lock, then the equipped skin's tile is selected.
  void ReloadTab();
  void Active();
  void Deactive();
  void DeselectAllItem();
};

}  // namespace Battle
