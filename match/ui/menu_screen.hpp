#pragma once

#include <string>

#include "match/ui/screen_ui.hpp"

namespace engine {
class UiButton;
class UiInputField;
class UiText;
}  // namespace engine

namespace Battle {

class BossLevelPanel;
class EquipmentScreen;
class LevelPanel;
class ShopSkin;
class WidgetBinder;

// The main menu: the campaign level reached, the player's name (editable), Play and the
// buttons to the boss mode, the level panel, the skin shop, the daily reward, the mystery
// cards, the equipment and the settings. Laid out by the layout data below. Main thread.
class MenuScreen : public ScreenUI {
 public:
  static constexpr const char* kLayout = "ui/menu_screen.json";
  // The developer button's coins.
  static constexpr int kDeveloperCoins = 50000;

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
  // The player's name.
  engine::UiInputField* inputField = nullptr;
  engine::UiText* currentLevelText = nullptr;
  // The skin shop's panel, opened by openShopBtn; may be null.
  ShopSkin* shopSkin = nullptr;
  // The equipment panel, opened by openEquipmentBtn; may be null.
  EquipmentScreen* equipmentScreen = nullptr;
  // The level select panels, opened by openLevelPanelBtn and hellModeBtn; may be null.
  LevelPanel* levelPanel = nullptr;
  BossLevelPanel* bossLevelPanel = nullptr;
  // Developer button: shown and wired only while the development switch is on.
  engine::UiButton* addGold = nullptr;

  // Names the screen MENU and wires its buttons and the name field.
  void Initialize(UIManager* uiManager) override;
  // Shows the menu with the level reached and closes the panels opened over it.
  void ActiveScreen() override;
  // A non-empty name is stored; an empty one puts the stored name back into the field.
  void ChangeName(const std::string& newName);
  // A campaign match of the highest level reached.
  void OnClickPlay();
  void TakeWidgets(WidgetBinder& from);
  // Boss mode: the boss level panel, whose buttons start the boss match.
  void OnClickHellMode();
};

}  // namespace Battle
