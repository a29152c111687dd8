/*
 * Sets up one weapon's tile and keeps its lock and background current. Initialize takes the layout
 * parts, builds a weapon instance for the icon and connects the click, which passes the tile's own
 * copy of the entry to the weapon page. The page calls UpdateStatus with the selected id whenever
 * the selection or ownership may have changed.
 */
#include "match/equipment/weapon_item_ui.hpp"

#include "engine/assets/resources.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_image.hpp"
#include "match/data/data_manager.hpp"
#include "match/equipment/swatch.hpp"
#include "match/equipment/weapon_icon.hpp"
#include "match/equipment/weapon_tab.hpp"
#include "match/ui/widget_binder.hpp"

namespace Battle {

void WeaponItemUI::Initialize(WeaponTab& tab, const WeaponDataSO& entry) {
  weaponTab = &tab;
  weapon = entry;
  WidgetBinder from(gameObject(), kLayout);
  bg = &from.Widget<engine::UiImage>("");
  // Read before UpdateStatus can recolour the background; it also serves as the fallback for the
  // selected colour.
  normalSpr = bg->color();
  selectSpr = TakeSwatch(from, "Selected", normalSpr);
  lockObj = &from.Object("Lock");
  icon = &from.Widget<WeaponIcon>("Icon");

  // Kept inactive, so the instance is only ever read for its shapes.
  engine::GameObject& source = gameObject().scene().create("IconSource", &transform(), false);
  if (engine::GameObject* built =
          engine::Resources::instantiate(entry.weaponTemplate, &source.transform())) {
    icon->Show(&built->transform());
  } else {
    engine::logError("equipment: weapon " + std::to_string(entry.id) + " has no template '" +
                     entry.weaponTemplate + "'; its tile shows no icon");
  }

  // Guards only the click; the parts above are taken again on each call.
  if (wired_) return;
  wired_ = true;
  from.Widget<engine::UiButton>("").clicked.subscribe([this] {
    if (weaponTab) weaponTab->OnSelectWeapon(weapon);
  });
}

void WeaponItemUI::UpdateStatus(int selected) {
  const DataManager* data = DataManager::TryInstance();
  // A price of 0 unlocks without asking the saved data. A weapon priced 500 is unlocked only if
  // owned, and stays locked when there is no data manager.
  isUnlocked = weapon.goldPrice == 0 || (data && data->userData.ContainsWeapon(weapon.id));
  if (lockObj) lockObj->setActive(!isUnlocked);
  if (bg) bg->setColor(weapon.id == selected ? selectSpr : normalSpr);
}

}  // namespace Battle
