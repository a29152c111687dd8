#pragma once

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "game/weapon/weapon_data_so.hpp"

namespace engine {
class GameObject;
class UiImage;
}  // namespace engine

namespace Battle {

class WeaponIcon;
class WeaponTab;

// One catalogue weapon's tile on the weapon page: its icon drawn from the weapon's own
// shapes, a lock while it is neither owned nor free, and a background telling whether it is
// the one shown. A click shows it. Main thread.
class WeaponItemUI : public engine::Component {
 public:
  // The tile's layout (assets/).
  static constexpr const char* kLayout = "ui/equipment_weapon_item.json";

  WeaponTab* weaponTab = nullptr;
  engine::UiImage* bg = nullptr;
  WeaponIcon* icon = nullptr;
  engine::Color selectSpr = engine::Color::white();
  engine::Color normalSpr = engine::Color::white();
  engine::GameObject* lockObj = nullptr;
  WeaponDataSO weapon;
  bool isUnlocked = false;

  // Takes the tile's parts ("Icon", "Lock", swatch "Selected"), keeps the entry and builds
  // one instance of its weapon template, never put in play, for the icon to draw.
  void Initialize(WeaponTab& tab, const WeaponDataSO& entry);
  // Unlocked when owned or free; `selected` is the id of the weapon shown.
  void UpdateStatus(int selected);

 private:
  bool wired_ = false;
};

}  // namespace Battle
