#pragma once

#include <vector>

#include "match/equipment/stat_type.hpp"
#include "match/equipment/tab.hpp"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine

namespace Battle {

class UpgradeButton;
class WidgetBinder;

// The stats page: the player's level, health and damage, and one upgrade button per stat.
// Every upgrade raises the overall level too, so both buttons always show one price. Main
// thread.
class StatsTab : public Tab {
 public:
  std::vector<UpgradeButton*> upgradeButtons;
  // The price of the next upgrade.
  int price = 0;
  engine::UiText* levelText = nullptr;
  engine::UiText* damageText = nullptr;
  engine::UiText* healthText = nullptr;
  engine::UiText* nameText = nullptr;
  // Shown for a moment after an upgrade.
  engine::GameObject* upgradeFX = nullptr;

  // The page's parts under its layout object ("HealthButton", "StrengthButton", the texts).
  void TakeWidgets(WidgetBinder& from);
  void Initialize() override;
  void Active() override;
  // Reads the stats and the coins again and updates every text and button.
  void ReloadTab();
  // Too few coins: the not-enough-coins popup and nothing else. Otherwise the price is paid,
  // the overall level and that stat's level rise by one, and the page is reloaded.
  void OnUpgrade(StatType statType);
};

}  // namespace Battle
