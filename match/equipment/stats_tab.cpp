/*
 * Runs the stats page, from layout parts to paid upgrades. TakeWidgets must come before
 * Initialize, which connects the buttons to this page. ReloadTab then reads the saved stats, works
 * out one price and passes it to the buttons. A button click comes back through OnUpgrade, which
 * charges that stored price and reloads, so the texts, price and button colours follow the new
 * level.
 */
#include "match/equipment/stats_tab.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/character/character_stats.hpp"
#include "match/data/data_manager.hpp"
#include "match/equipment/purchase_feedback.hpp"
#include "match/equipment/upgrade_button.hpp"
#include "match/equipment/upgrade_price.hpp"
#include "match/ui/widget_binder.hpp"

namespace Battle {
namespace {

constexpr float kUpgradeFxSeconds = 0.6f;
constexpr const char* kUpgradeWhere = "upgrade_stats";

UpgradeButton& takeButton(WidgetBinder& from, const char* path, StatType type) {
  engine::GameObject& object = from.Object(path);
  // An UpgradeButton already on the layout object is reused, so taking the widgets again does not
  // add a second one.
  auto& button =
      object.get<UpgradeButton>() ? *object.get<UpgradeButton>() : object.add<UpgradeButton>();
  // A binder rooted at the button's own object, so that TakeWidgets can look up "Price" and
  // "Level" relative to it.
  WidgetBinder inner(object, "equipment stats button " + std::string(path));
  button.TakeWidgets(inner);
  button.typeStat = type;
  return button;
}

}  // namespace

void StatsTab::TakeWidgets(WidgetBinder& from) {
  upgradeButtons = {&takeButton(from, "HealthButton", StatType::HEALTH),
                    &takeButton(from, "StrengthButton", StatType::SRENGTH)};
  levelText = &from.Widget<engine::UiText>("LevelText");
  damageText = &from.Widget<engine::UiText>("DamageText");
  healthText = &from.Widget<engine::UiText>("HealthText");
  nameText = &from.Widget<engine::UiText>("NameText");
  upgradeFX = &from.Object("UpgradeFX");
  upgradeFX->setActive(false);
}

void StatsTab::Initialize() {
  for (UpgradeButton* button : upgradeButtons) button->Initialize(this);
}

void StatsTab::Active() {
  // Hidden before the page is shown, so an effect left on from an earlier visit does not reappear
  // with it.
  if (upgradeFX) upgradeFX->setActive(false);
  Tab::Active();
  ReloadTab();
}

void StatsTab::ReloadTab() {
  DataManager* data = DataManager::Instance();
  // Without a data manager the page is filled from default stats.
  const Stats s = data ? data->GetStats() : Stats();
  if (levelText) levelText->text = "Level " + std::to_string(s.level);
  if (healthText) healthText->text = std::to_string(CharacterStats::GetHealth(s.healthLevel));
  if (damageText) damageText->text = std::to_string(CharacterStats::GetDamage(s.strengthLevel));
  if (nameText) nameText->text = DataManager::userName();
  price = UpgradePrice(s.level);
  engine::logDebug("price:" + std::to_string(price));
  // The same comparison as in CoinsReachOrAsk, so the colour agrees with what a click will do. At
  // level 5 the price is 2 x 125 + 200 = 450, and 450 coins are enough.
  const bool affordable = DataManager::coin() >= price;
  for (UpgradeButton* button : upgradeButtons) button->UpdateStatus(price, affordable);
}

void StatsTab::OnUpgrade(StatType statType) {
  DataManager* data = DataManager::Instance();
  if (!data) return;
  // Tested before anything changes; `price` is the one from the last ReloadTab, the same amount
  // the buttons show.
  if (!CoinsReachOrAsk(price)) return;
  ShowForAMoment(*this, upgradeFX, "HideUpgradeFX", kUpgradeFxSeconds);
  DataManager::AddCoin(-price, 0.1f, kUpgradeWhere);
  // The first argument raises the overall level, the second health, the third strength. A health
  // upgrade at level 5 gives level 6, so the reload below sets the next price to 2 x 216 + 200 =
  // 632.
  data->OnUpgrade(statType == StatType::HEALTH ? Stats(1, 1, 0) : Stats(1, 0, 1));
  ReloadTab();
}

}  // namespace Battle
