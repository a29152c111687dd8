#pragma once

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "match/equipment/stat_type.hpp"

namespace engine {
class UiButton;
class UiImage;
class UiText;
}  // namespace engine

namespace Battle {

class StatsTab;
class WidgetBinder;

// One stat's upgrade button on the stats page: its level and the price of the next upgrade.
// Main thread.
class UpgradeButton : public engine::Component {
 public:
  engine::UiButton* button = nullptr;
  StatType typeStat = StatType::HEALTH;
  engine::UiImage* bgImage = nullptr;
  // Backgrounds when the coins reach the price and when they do not.
  engine::Color activeSpr = engine::Color::white();
  engine::Color deactiveSpr = engine::Color::white();
  engine::UiText* priceText = nullptr;
  engine::UiText* levelText = nullptr;
  int price = 0;
  StatsTab* tab = nullptr;

  // The button's parts under its layout object ("Price", "Level", swatches "Active" and
  // "Deactive").
  void TakeWidgets(WidgetBinder& from);
  // Keeps the page; a click asks it for an upgrade of this stat.
  void Initialize(StatsTab* statsTab);
  // Shows the price and this stat's level; the background tells whether it is affordable.
  void UpdateStatus(int newPrice, bool active);

 private:
  bool wired_ = false;
};

}  // namespace Battle
