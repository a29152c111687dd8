#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace engine {
class GameObject;
class UiButton;
class UiText;
}  // namespace engine

namespace Battle {

class ShopItem;
class ShopTab;
class ShopTabButton;
class UiFigure;
class WidgetBinder;

// The skin shop, a panel of the menu: tabs of skin tiles, a preview of the selected skin,
// and one action for it (buy for 3000 coins, unlock by a rewarded ad, or none for a gift
// skin). Selecting an owned skin equips it at once. The tabs come from content
// (assets/data/shop_tabs.json). Main thread.
class ShopSkin : public engine::Component {
 public:
  static constexpr const char* kLayout = "ui/shop_skin.json";
  static constexpr const char* kTabs = "data/shop_tabs.json";

  std::vector<ShopTabButton*> tabButtons;
  // The tab of a button is the one at the button's place among its siblings.
  std::vector<ShopTab*> shopTabs;
  engine::UiButton* adsUnlockButton = nullptr;
  engine::UiButton* coinUnlockButton = nullptr;
  engine::UiText* coinPriceText = nullptr;
  engine::UiButton* closeBtn = nullptr;
  // The action buttons' objects, hidden together.
  std::vector<engine::GameObject*> allButton;
  // Shown for an owned skin.
  engine::GameObject* unlockedButton = nullptr;
  UiFigure* skeletonAnimation = nullptr;
  ShopItem* currentItemSelect = nullptr;
  engine::GameObject* firework = nullptr;

  // Builds the tabs and their buttons from content under the layout's "TabBar" and "Pages".
  void TakeWidgets(WidgetBinder& from);
  // Once, by the menu: the buttons wired, every tab built, the first tab selected.
  void Initialize();
  // The menu's shop button: shown, every tab reloaded (the equipped skin selected).
  void ActiveShop();
  // Hidden; the player wears the equipped skin again, whatever was previewed.
  void DeActiveShop();
  void OnTabSelect(ShopTabButton& button);
  void OnSkinSelect(ShopItem& item, bool isUnlocked);
  // The action button of a locked skin of that kind.
  void UnlockSkin(int skinType);

 private:
  void HideActionButtons();
  void CompleteUnlock(ShopItem& item);
  void PlayFirework();
};

}  // namespace Battle
