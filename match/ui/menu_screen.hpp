#pragma once

#include "match/ui/screen_ui.hpp"

namespace engine {
class UiButton;
class UiText;
}  // namespace engine

namespace Battle {

class EquipmentScreen;
class ShopSkin;
class WidgetBinder;

// The main menu. Laid out by the layout data below; what its buttons do is wired with the
// match flow they lead to. Main thread.
class MenuScreen : public ScreenUI {
 public:
  static constexpr const char* kLayout = "ui/menu_screen.json";

  engine::UiButton* playButton = nullptr;
  // Boss mode.
  engine::UiButton* hellModeBtn = nullptr;
  engine::UiButton* openLevelPanelBtn = nullptr;
  // The skin shop.
  engine::UiButton* openShopBtn = nullptr;
  engine::UiButton* openDailyBtn = nullptr;
  engine::UiButton* openMisteryCardBtn = nullptr;
  engine::UiButton* openEquipmentBtn = nullptr;
  engine::UiButton* settingBtn = nullptr;
  engine::UiText* currentLevelText = nullptr;
  // The skin shop's panel, opened by openShopBtn; may be null.
  ShopSkin* shopSkin = nullptr;
  // The equipment panel, opened by openEquipmentBtn; may be null.
  EquipmentScreen* equipmentScreen = nullptr;
  // Developer button.
  engine::UiButton* addGold = nullptr;

  // Names the screen MENU.
  void Initialize(UIManager* uiManager) override;
  void TakeWidgets(WidgetBinder& from);
};

}  // namespace Battle
