#include "match/ui/menu_screen.hpp"

#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_text.hpp"
#include "match/equipment/equipment_screen.hpp"
#include "match/flow/game_manager.hpp"
#include "match/shop/shop_skin.hpp"
#include "match/ui/popup_manager.hpp"
#include "match/ui/widget_binder.hpp"

namespace Battle {

void MenuScreen::Initialize(UIManager* /*uiManager*/) {
  screenName = ScreenName::MENU;
  if (shopSkin) {
    shopSkin->Initialize();
    shopSkin->gameObject().setActive(false);
    ShopSkin* shop = shopSkin;
    openShopBtn->clicked.subscribe([shop] { shop->ActiveShop(); });
  }
  if (equipmentScreen) {
    equipmentScreen->Initialize();
    EquipmentScreen* equipment = equipmentScreen;
    openEquipmentBtn->clicked.subscribe([equipment] { equipment->ActiveScreen(); });
  }
  openDailyBtn->clicked.subscribe([] {
    if (PopupManager* popups = PopupManager::Instance()) popups->ShowPopup(PopupName::DAILYREWARD);
  });
  if (playButton) {
    playButton->clicked.subscribe([] {
      if (GameManager* game = GameManager::Instance()) {
        game->gameMode = GAMEMODE::CAMPAIGN;
        game->OnClickPlay();
      }
    });
  }
}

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
}

}  // namespace Battle
