#pragma once

#include "match/ui/popup.hpp"

namespace engine {
class UiButton;
}

namespace Battle {

class WidgetBinder;

// Told when an upgrade or a weapon costs more coins than the player has; offers the way back
// to the menu and its shop. Main thread.
class NotEnoughCoin : public Popup {
 public:
  static constexpr const char* kLayout = "ui/not_enough_coin.json";

  engine::UiButton* close = nullptr;
  engine::UiButton* gotoShop = nullptr;

  void TakeWidgets(WidgetBinder& from);
  void Initialize(PopupManager* manager) override;
  // Hides the popup and shows the menu alone with the coin counter.
  void OnGotoShop();
};

}  // namespace Battle
