/*
 * Wires the main menu's buttons to its panels, the popups and the start of a match. TakeWidgets
 * and the builder's assignment of the panel pointers come before Initialize, which dereferences
 * the buttons unchecked and skips the wiring of a panel that is null. Clicks then either open a
 * panel or popup, or set the match mode on the GameManager. ActiveScreen refreshes the level text
 * and closes the level, boss and equipment panels, while the player's name and level are kept in
 * DataManager.
 */
#include "match/ui/menu_screen.hpp"

#include <string>

#include "engine/core/development.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_input_field.hpp"
#include "engine/ui/ui_text.hpp"
#include "match/data/data_manager.hpp"
#include "match/equipment/equipment_screen.hpp"
#include "match/flow/game_manager.hpp"
#include "match/progress/boss_level_panel.hpp"
#include "match/progress/level_panel.hpp"
#include "match/shop/shop_skin.hpp"
#include "match/ui/popup_manager.hpp"
#include "match/ui/setting_popup.hpp"
#include "match/ui/widget_binder.hpp"

namespace Battle {
namespace {

// A player name longer than this would run out of its box.
constexpr std::size_t kNameLetters = 14;

Popup* showPopup(PopupName name) {
  // A popup the scene lacks is logged by the manager, and nothing opens.
  PopupManager* popups = PopupManager::Instance();
  return popups ? popups->ShowPopup(name) : nullptr;
}

}  // namespace

void MenuScreen::Initialize(UIManager* /*uiManager*/) {
  screenName = ScreenName::MENU;
  if (shopSkin) {
    shopSkin->Initialize();
    // The builder hides the level panels but leaves the shop active, so it is hidden here once it
    // is initialised.
    shopSkin->gameObject().setActive(false);
    // The lambda copies the panel's raw pointer, so the panel must live as long as the button can
    // be clicked.
    ShopSkin* shop = shopSkin;
    openShopBtn->clicked.subscribe([shop] { shop->ActiveShop(); });
  }
  if (equipmentScreen) {
    equipmentScreen->Initialize();
    EquipmentScreen* equipment = equipmentScreen;
    openEquipmentBtn->clicked.subscribe([equipment] { equipment->ActiveScreen(); });
  }
  if (levelPanel) {
    levelPanel->Initialize();
    LevelPanel* panel = levelPanel;
    openLevelPanelBtn->clicked.subscribe([panel] { panel->Open(); });
  }
  if (bossLevelPanel) {
    bossLevelPanel->Initialize();
    // Wired only when the boss panel exists, so without it a click does not switch the game to
    // BOSS.
    hellModeBtn->clicked.subscribe([this] { OnClickHellMode(); });
  }
  openDailyBtn->clicked.subscribe([] { showPopup(PopupName::DAILYREWARD); });
  openMisteryCardBtn->clicked.subscribe([] { showPopup(PopupName::MISTERYCARD); });
  settingBtn->clicked.subscribe([] {
    if (auto* setting = dynamic_cast<SettingPopup*>(showPopup(PopupName::SETTING))) {
      setting->ShowWhere(ScreenName::MENU);
    }
  });
  playButton->clicked.subscribe([this] { OnClickPlay(); });

  // Coins for nothing: a developer shortcut only.
  const bool developer = engine::Development::enabled();
  addGold->gameObject().setActive(developer);
  if (developer) {
    addGold->clicked.subscribe([] { DataManager::AddCoin(kDeveloperCoins, 0.0f, "SA"); });
  }

  inputField->characterLimit = kNameLetters;
  inputField->setText(DataManager::userName());
  inputField->endEdit.subscribe([this](const std::string& text) { ChangeName(text); });
}

void MenuScreen::ActiveScreen() {
  ScreenUI::ActiveScreen();
  currentLevelText->text = "LEVEL " + std::to_string(DataManager::currentLevel());
  if (levelPanel) levelPanel->Close();
  if (bossLevelPanel) bossLevelPanel->Close();
  // Closed or not, closing it asks for the top banner the menu shows.
  if (equipmentScreen) equipmentScreen->Deactive();
}

void MenuScreen::ChangeName(const std::string& newName) {
  // An empty name never reaches DataManager.
  if (newName.empty()) {
    inputField->setText(DataManager::userName());
    return;
  }
  DataManager::userName(newName);
}

void MenuScreen::OnClickPlay() {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  // Set on every Play, because OnClickHellMode leaves the mode at BOSS even when the player closes
  // the boss panel without starting a match. Mode and level are both written before OnClickPlay
  // starts the match.
  game->gameMode = GAMEMODE::CAMPAIGN;
  DataManager::levelSelect(DataManager::currentLevel());
  game->OnClickPlay();
}

void MenuScreen::OnClickHellMode() {
  // Without a game manager the mode is left alone, yet the panel still opens.
  if (GameManager* game = GameManager::TryInstance()) game->gameMode = GAMEMODE::BOSS;
  if (bossLevelPanel) bossLevelPanel->Open();
}

// The four panel pointers are not taken here: they come from layouts of their own, and
// GameUiBuilder sets them after this call.
void MenuScreen::TakeWidgets(WidgetBinder& from) {
  playButton = &from.Widget<engine::UiButton>("PlayButton");
  hellModeBtn = &from.Widget<engine::UiButton>("HellModeButton");
  openLevelPanelBtn = &from.Widget<engine::UiButton>("LevelPanelButton");
  openShopBtn = &from.Widget<engine::UiButton>("ShopButton");
  openDailyBtn = &from.Widget<engine::UiButton>("DailyButton");
  openMisteryCardBtn = &from.Widget<engine::UiButton>("MisteryCardButton");
  openEquipmentBtn = &from.Widget<engine::UiButton>("EquipmentButton");
  settingBtn = &from.Widget<engine::UiButton>("SettingButton");
  currentLevelText = &from.Widget<engine::UiText>("CurrentLevelText");
  addGold = &from.Widget<engine::UiButton>("AddGoldButton");
  inputField = &from.Widget<engine::UiInputField>("NameField");
  inputField->textComponent = &from.Widget<engine::UiText>("NameField/Label");
}

}  // namespace Battle
