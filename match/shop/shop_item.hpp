#pragma once

#include <array>

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "game/character/skin.hpp"
#include "game/common/tab_data_object.hpp"
#include "match/shop/skin_type.hpp"

namespace engine {
class GameObject;
class UiImage;
}  // namespace engine

namespace Battle {

class ShopSkin;
class UiFigure;

// One skin tile of a shop tab: its background, the skin's figure as its icon, and a lock
// while the skin is not owned. A tap selects it. Main thread.
class ShopItem : public engine::Component {
 public:
  // Every tile costs the same.
  static constexpr int kPrice = 3000;

  int price = kPrice;
  SkinType skinType = SkinType::NORMAL;
  bool isUnlocked = false;
  bool isSelected = false;
  engine::GameObject* lockObj = nullptr;
  // Backgrounds: [0] normal, [1] selected and owned, [2] selected but locked.
  std::array<engine::Color, 3> sprBg{};
  engine::UiImage* bg = nullptr;
  UiFigure* icon = nullptr;
  Skin skin;
  ShopSkin* shopSkin = nullptr;

  // The tile's skin from the catalogue (false, logged, when the catalogue lacks it: the
  // caller leaves the tile out), its type and price, the lock, and its tap.
  bool Initialize(ShopSkin& shop, const SkinItems& item, SkinType type);
  // Unlocked once the player owns the skin (or it is a default one); the lock follows.
  void Check();
  // When this tile's skin has that name: selects it and true.
  bool SelectSkin(const std::string& skinName);
  void OnClickSelect();
  void DeSelect();
  void Unlock();

 private:
  bool isDefault_ = false;
};

}  // namespace Battle
