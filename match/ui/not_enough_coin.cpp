#include "match/ui/not_enough_coin.hpp"

#include "engine/ui/ui_button.hpp"
#include "match/ui/ui_manager.hpp"
#include "match/ui/widget_binder.hpp"

namespace Battle {

void NotEnoughCoin::TakeWidgets(WidgetBinder& from) {
  close = &from.Widget<engine::UiButton>("Panel/Close");
  gotoShop = &from.Widget<engine::UiButton>("Panel/GotoShop");
}

void NotEnoughCoin::Initialize(PopupManager* manager) {
  Popup::Initialize(manager);
  popupName = PopupName::NOTENOUGHCOIN;
  if (close) close->clicked.subscribe([this] { Hide(); });
  if (gotoShop) gotoShop->clicked.subscribe([this] { OnGotoShop(); });
}

void NotEnoughCoin::OnGotoShop() {
  Hide();
  // The menu closes the panels open over it (the equipment panel that asked), so the menu and
  // its shop button are what the player sees.
  if (UIManager* ui = UIManager::TryInstance()) ui->ActiveScreen(ScreenName::MENU, true, true);
}

}  // namespace Battle
