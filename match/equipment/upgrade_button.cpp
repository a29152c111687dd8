/*
 * Shows one stat's level and upgrade price, and forwards clicks to the stats page. The page
 * decides the price and whether it is affordable; this button only displays them through
 * UpdateStatus.
 */
#include "match/equipment/upgrade_button.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_text.hpp"
#include "match/data/data_manager.hpp"
#include "match/equipment/stats_tab.hpp"
#include "match/equipment/swatch.hpp"
#include "match/ui/widget_binder.hpp"

namespace Battle {

void UpgradeButton::TakeWidgets(WidgetBinder& from) {
  button = &from.Widget<engine::UiButton>("");
  bgImage = &from.Widget<engine::UiImage>("");
  priceText = &from.Widget<engine::UiText>("Price");
  levelText = &from.Widget<engine::UiText>("Level");
  // bgImage must be taken first: its current colour is the fallback for both swatches.
  activeSpr = TakeSwatch(from, "Active", bgImage->color());
  deactiveSpr = TakeSwatch(from, "Deactive", bgImage->color());
}

void UpgradeButton::Initialize(StatsTab* statsTab) {
  tab = statsTab;
  // The page is stored before this test, so a later call can change it without a second
  // subscription, which would buy two upgrades per click.
  if (wired_ || !button) return;
  wired_ = true;
  button->clicked.subscribe([this] {
    // The page and the stat are read at click time, so typeStat may be set after the subscription.
    if (tab) tab->OnUpgrade(typeStat);
  });
}

void UpgradeButton::UpdateStatus(int newPrice, bool active) {
  price = newPrice;
  if (priceText) priceText->text = std::to_string(price);
  if (levelText) {
    const DataManager* data = DataManager::TryInstance();
    // The level is read from the saved stats, so the data must be changed before this is called.
    const Stats stats = data ? data->GetStats() : Stats();
    levelText->text =
        std::to_string(typeStat == StatType::SRENGTH ? stats.strengthLevel : stats.healthLevel);
  }
  if (bgImage) bgImage->setColor(active ? activeSpr : deactiveSpr);
}

}  // namespace Battle
