#include "match/ui/game_ui_builder.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/ui_canvas.hpp"
#include "engine/ui/ui_layout.hpp"
#include "engine/ui/ui_rect.hpp"
#include "game/common/coin_fx.hpp"
#include "match/equipment/equipment_screen.hpp"
#include "match/progress/boss_level_panel.hpp"
#include "match/progress/daily_reward.hpp"
#include "match/progress/level_panel.hpp"
#include "match/progress/mistery_card.hpp"
#include "match/shop/shop_skin.hpp"
#include "match/ui/coin_display.hpp"
#include "match/ui/ingame_screen.hpp"
#include "match/ui/lose_screen.hpp"
#include "match/ui/menu_screen.hpp"
#include "match/ui/not_enough_coin.hpp"
#include "match/ui/popup_manager.hpp"
#include "match/ui/revive_screen.hpp"
#include "match/ui/reward_popup.hpp"
#include "match/ui/setting_popup.hpp"
#include "match/ui/tutorial_popup.hpp"
#include "match/ui/ui_manager.hpp"
#include "match/ui/widget_binder.hpp"
#include "match/ui/win_challenge.hpp"
#include "match/ui/win_screen.hpp"
#include "sdk/core/promo/list_other_game.hpp"
#include "sdk/core/promo/wrapper_bt_other_game.hpp"
#include "sdk/core/text_mutil.hpp"

namespace Battle {
namespace {

constexpr const char* kCoinFxLayout = "ui/coin_fx.json";

engine::GameObject& canvasObject(engine::Scene& scene, const char* name, int sortOrder) {
  engine::GameObject& object = scene.create(name);
  object.add<engine::UiRect>().fillParent();
  object.add<engine::UiCanvas>().sortOrder = sortOrder;
  return object;
}

// The layout's tree under `parent`, its fixed texts localised by the keys the layout gives
// them, or an empty full-screen object when it cannot be built (the loader has logged why).
engine::GameObject& layoutRoot(engine::Scene& scene, engine::Transform& parent, const char* layout,
                               const char* fallbackName) {
  if (engine::GameObject* built = engine::UiLayout::buildFromAsset(scene, &parent, layout)) {
    rodove::sdk::TextMutil::attachToLabels(*built);
    return *built;
  }
  engine::GameObject& empty = scene.create(fallbackName, &parent);
  empty.add<engine::UiRect>().fillParent();
  return empty;
}

template <class T>
T& buildPart(engine::Scene& scene, engine::Transform& parent, const char* fallbackName) {
  engine::GameObject& root = layoutRoot(scene, parent, T::kLayout, fallbackName);
  T& part = root.add<T>();
  WidgetBinder binder(root, T::kLayout);
  part.TakeWidgets(binder);
  return part;
}

}  // namespace

UIManager& GameUiBuilder::Build(engine::Scene& scene) {
  engine::GameObject& ui = canvasObject(scene, "UICanvas", 0);
  auto& manager = ui.add<UIManager>();
  manager.scaler = ui.get<engine::UiCanvas>();

  // Array order is the order screens are initialised and walked in.
  MenuScreen& menu = buildPart<MenuScreen>(scene, ui.transform(), "MenuScreen");
  // The cross-promotion stands on the menu, under its panels: a row of tiles at the bottom
  // left, clear of Play and of the developer's button, and a rotating button at the left,
  // clear of the top strip a banner may take.
  if (auto* row = rodove::sdk::ListOtherGame::CreateIn(scene, menu.transform())) {
    rodove::sdk::TextMutil::attachToLabels(row->gameObject());
  }
  rodove::sdk::WrapperBtOtherGame::CreateIn(scene, menu.transform());
  // The skin shop is a panel of the menu, over the menu's own widgets.
  menu.shopSkin = &buildPart<ShopSkin>(scene, menu.transform(), "ShopSkin");
  menu.equipmentScreen = &buildPart<EquipmentScreen>(scene, menu.transform(), "EquipmentScreen");
  menu.levelPanel = &buildPart<LevelPanel>(scene, menu.transform(), "LevelPanel");
  menu.bossLevelPanel = &buildPart<BossLevelPanel>(scene, menu.transform(), "BossLevelPanel");
  menu.levelPanel->gameObject().setActive(false);
  menu.bossLevelPanel->gameObject().setActive(false);
  manager.screens = {
      &menu,
      &buildPart<IngameScreen>(scene, ui.transform(), "IngameScreen"),
      &buildPart<WinScreen>(scene, ui.transform(), "WinScreen"),
      &buildPart<WinChallenge>(scene, ui.transform(), "WinChallenge"),
      // Never shown, but they stand in the scene as the game's other screens do.
      &buildPart<LoseScreen>(scene, ui.transform(), "LoseScreen"),
      &buildPart<ReviveScreen>(scene, ui.transform(), "ReviveScreen"),
  };
  for (ScreenUI* screen : manager.screens) screen->gameObject().setActive(false);
  // After the screens, so it is drawn over them.
  manager.coinDisplay = &buildPart<CoinDisplay>(scene, ui.transform(), "CoinDisplay");
  manager.coinDisplay->gameObject().setActive(false);
  // The coin burst flies from the middle of the screen to the counter's coin, over the
  // screens and the counter.
  engine::GameObject& burst = layoutRoot(scene, ui.transform(), kCoinFxLayout, "CoinFx");
  auto& coins = burst.add<CoinFx>();
  WidgetBinder counter(manager.coinDisplay->gameObject(), CoinDisplay::kLayout);
  coins.endPos = &counter.Object("CoinTarget").transform();

  engine::GameObject& popups = canvasObject(scene, "PopupCanvas", kPopupSortOrder);
  manager.popupManager = &popups.add<PopupManager>();
  // Popups start hidden; they are shown by name.
  buildPart<DailyReward>(scene, popups.transform(), "DailyReward").gameObject().setActive(false);
  buildPart<MisteryCard>(scene, popups.transform(), "MisteryCard").gameObject().setActive(false);
  buildPart<NotEnoughCoin>(scene, popups.transform(), "NotEnoughCoin")
      .gameObject()
      .setActive(false);
  buildPart<RewardPopup>(scene, popups.transform(), "RewardPopup").gameObject().setActive(false);
  // Over the others: the settings open over any popup, the tutorial over a match.
  buildPart<TutorialPopup>(scene, popups.transform(), "TutorialPopup")
      .gameObject()
      .setActive(false);
  buildPart<SettingPopup>(scene, popups.transform(), "SettingPopup").gameObject().setActive(false);
  manager.popupManager->FindAll();
  return manager;
}

}  // namespace Battle
