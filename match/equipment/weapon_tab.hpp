#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/color.hpp"
#include "game/weapon/weapon_data_so.hpp"
#include "match/equipment/tab.hpp"

namespace engine {
class GameObject;
class UiButton;
class UiImage;
class UiText;
}  // namespace engine

namespace Battle {

class PreviewCharacter;
class WeaponIcon;
class WeaponItemUI;
class WidgetBinder;

// The weapon page: a tile per catalogue weapon, the tapped one previewed in the fighter's
// hand, and one button that buys it for coins or equips it. Main thread.
class WeaponTab : public Tab {
 public:
  static constexpr const char* kBuyWhere = "buy_weapon";

  // Parent of the tiles (laid out as a grid).
  engine::GameObject* holder = nullptr;
  std::vector<WeaponItemUI*> items;
  PreviewCharacter* previewCharacter = nullptr;
  engine::UiButton* buyButton = nullptr;
  engine::UiImage* buyButtonBg = nullptr;
  engine::UiText* priceText = nullptr;
  engine::UiText* equipText = nullptr;
  // Shown for a moment after a purchase.
  engine::GameObject* confettiFX = nullptr;
  // Buy button backgrounds: [0] not affordable, [1] affordable, [2] owned.
  std::array<engine::Color, 3> bgBuyBtn{};
  // The weapon shown; none before the page is first opened.
  std::optional<WeaponDataSO> currentWeaponSelect;
  // The equipped weapon's picture.
  WeaponIcon* currentEquipSlot = nullptr;

  // The page's parts under its layout object ("Items", "BuyButton", "EquipSlot", ...).
  void TakeWidgets(WidgetBinder& from);
  // One tile per catalogue entry, in catalogue order; the buy button wired.
  void Initialize() override;
  // Opens on the equipped weapon, with the buy button hidden until a tile is tapped.
  void Active() override;
  void OnSelectWeapon(const WeaponDataSO& weapon);
  void UpdateTab();
  void UpdateButton();
  // The shown weapon: owned and equipped -> nothing; owned -> equipped; not owned -> bought
  // for its price (too few coins: the not-enough-coins popup and nothing else).
  void BuyWeapon();

 private:
  // The equipped catalogue entry; an equipped id the catalogue lacks falls back to weapon 0.
  std::optional<WeaponDataSO> EquippedEntry() const;
  void ShowEquipped(const WeaponDataSO& weapon);
  bool wired_ = false;
};

}  // namespace Battle
