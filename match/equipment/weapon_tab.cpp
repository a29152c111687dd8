/*
 * Runs the weapon page: a tile per catalogue entry, a fighter trying on the selected weapon, and
 * one button that buys or equips. TakeWidgets must come before Initialize, which builds the tiles.
 * A tile click arrives at OnSelectWeapon, which changes the selection and preview; BuyWeapon then
 * acts on that selection. currentWeaponSelect is the shared state that UpdateTab and UpdateButton
 * read, so it must be set before they run.
 */
#include "match/equipment/weapon_tab.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_grid_layout.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_layout.hpp"
#include "engine/ui/ui_text.hpp"
#include "match/data/data_manager.hpp"
#include "match/equipment/preview_character.hpp"
#include "match/equipment/purchase_feedback.hpp"
#include "match/equipment/swatch.hpp"
#include "match/equipment/weapon_icon.hpp"
#include "match/equipment/weapon_item_ui.hpp"
#include "match/ui/widget_binder.hpp"

namespace Battle {
namespace {

constexpr float kConfettiSeconds = 0.8f;

}  // namespace

void WeaponTab::TakeWidgets(WidgetBinder& from) {
  holder = &from.Object("Items");
  buyButton = &from.Widget<engine::UiButton>("BuyButton");
  buyButtonBg = &from.Widget<engine::UiImage>("BuyButton");
  priceText = &from.Widget<engine::UiText>("BuyButton/Price");
  equipText = &from.Widget<engine::UiText>("BuyButton/Equip");
  // The order matters, as UpdateButton picks by index: 0 not affordable, 1 affordable, 2 owned or
  // free.
  bgBuyBtn = {TakeSwatch(from, "BuyButton/NotAffordable", buyButtonBg->color()),
              TakeSwatch(from, "BuyButton/Affordable", buyButtonBg->color()),
              TakeSwatch(from, "BuyButton/Owned", buyButtonBg->color())};
  confettiFX = &from.Object("ConfettiFX");
  confettiFX->setActive(false);
  currentEquipSlot = &from.Widget<WeaponIcon>("EquipSlot/Icon");
}

void WeaponTab::Initialize() {
  const DataManager* data = DataManager::Instance();
  // Tiles are built only while there are none, so a second call does not duplicate them.
  if (data && holder && items.empty()) {
    for (const WeaponDataSO& entry : data->weaponContainer.container) {
      engine::GameObject* tile = engine::UiLayout::buildFromAsset(
          gameObject().scene(), &holder->transform(), WeaponItemUI::kLayout);
      // An entry whose layout cannot be built gets no tile; the rest still do.
      if (!tile) continue;
      tile->setName("Weapon" + std::to_string(entry.id));
      auto& item = tile->add<WeaponItemUI>();
      item.Initialize(*this, entry);
      items.push_back(&item);
    }
    // Laid out once, after all the tiles have been added.
    if (auto* grid = holder->get<engine::UiGridLayout>()) grid->rebuild();
  }
  if (buyButton && !wired_) {
    wired_ = true;
    buyButton->clicked.subscribe([this] { BuyWeapon(); });
  }
}

std::optional<WeaponDataSO> WeaponTab::EquippedEntry() const {
  const DataManager* data = DataManager::Instance();
  if (!data) return std::nullopt;
  // Falls back in steps: the equipped weapon, then weapon 0, then nothing. If the saved id is 7
  // and the catalogue lacks it, weapon 0 is returned with a warning.
  if (auto equipped = data->GetCurrentWeapon()) return equipped;
  for (const WeaponDataSO& entry : data->weaponContainer.container) {
    if (entry.id == 0) {
      engine::logWarning("equipment: the equipped weapon " +
                         std::to_string(data->userData.currentWeapon) +
                         " is not in the catalogue; weapon 0 is shown");
      return entry;
    }
  }
  engine::logError("equipment: neither the equipped weapon " +
                   std::to_string(data->userData.currentWeapon) +
                   " nor weapon 0 is in the catalogue; no weapon is shown");
  return std::nullopt;
}

void WeaponTab::ShowEquipped(const WeaponDataSO& weapon) {
  if (!currentEquipSlot) return;
  for (WeaponItemUI* item : items) {
    // The slot draws the instance built for the matching tile instead of building another. With no
    // matching tile the slot keeps what it showed.
    if (item->weapon.id == weapon.id && item->icon) currentEquipSlot->Show(item->icon->weapon());
  }
}

void WeaponTab::Active() {
  if (confettiFX) confettiFX->setActive(false);
  if (const std::optional<WeaponDataSO> equipped = EquippedEntry()) {
    currentWeaponSelect = equipped;
    OnSelectWeapon(*equipped);
    ShowEquipped(*equipped);
  }
  // Must come after OnSelectWeapon, whose UpdateButton switches the button on. The page therefore
  // opens without it, and it appears once a tile is clicked.
  if (buyButton) buyButton->gameObject().setActive(false);
  Tab::Active();
  UpdateTab();
}

void WeaponTab::OnSelectWeapon(const WeaponDataSO& weapon) {
  if (previewCharacter) {
    // Dresses the preview only; the saved equipped weapon is changed through DataManager in
    // BuyWeapon.
    previewCharacter->EquipWeapon(weapon.weaponTemplate);
    previewCharacter->doCombo = true;
  }
  currentWeaponSelect = weapon;
  UpdateButton();
  UpdateTab();
}

void WeaponTab::UpdateTab() {
  // With nothing selected, -1 stands for no weapon, so no catalogue entry may use that id.
  const int selected = currentWeaponSelect ? currentWeaponSelect->id : -1;
  for (WeaponItemUI* item : items) item->UpdateStatus(selected);
}

void WeaponTab::UpdateButton() {
  const DataManager* data = DataManager::Instance();
  // TakeWidgets sets the button, its background and both texts together, so testing the button
  // covers them all.
  if (!buyButton || !currentWeaponSelect || !data) return;
  const WeaponDataSO& w = *currentWeaponSelect;
  buyButton->gameObject().setActive(true);
  if (data->userData.ContainsWeapon(w.id) || w.goldPrice == 0) {
    buyButtonBg->setColor(bgBuyBtn[2]);
    priceText->gameObject().setActive(false);
    equipText->gameObject().setActive(true);
    equipText->text = w.id == data->userData.currentWeapon ? "EQUIPPED" : "EQUIP";
  } else {
    priceText->text = std::to_string(w.goldPrice);
    priceText->gameObject().setActive(true);
    equipText->gameObject().setActive(false);
    // Agrees with CoinsReachOrAsk at the edge: for a price of 300, 299 coins give colour 0 and 300
    // give colour 1.
    buyButtonBg->setColor(DataManager::coin() < w.goldPrice ? bgBuyBtn[0] : bgBuyBtn[1]);
  }
}

void WeaponTab::BuyWeapon() {
  DataManager* data = DataManager::Instance();
  if (!data || !currentWeaponSelect) return;
  // A copy, so the calls below keep working on the same weapon even if the selection changes
  // meanwhile.
  const WeaponDataSO w = *currentWeaponSelect;
  if (data->userData.ContainsWeapon(w.id)) {
    // Already in use, so there is nothing to save or redraw.
    if (w.id == data->userData.currentWeapon) return;
    data->EquipWeapon(w);
    ShowEquipped(w);
  } else {
    // Nothing is unlocked or paid before this passes. A free weapon not yet owned also comes this
    // way: its price of 0 is reached even with no coins, and the amount then added is 0.
    if (!CoinsReachOrAsk(w.goldPrice)) return;
    ShowForAMoment(*this, confettiFX, "HideConfetti", kConfettiSeconds);
    data->UnlockWeapon(w);
    ShowEquipped(w);
    DataManager::AddCoin(-w.goldPrice, 0.0f, kBuyWhere);
  }
  // Both refreshes come last because they read the ownership, equipped id and coins changed above;
  // earlier they would show the old lock and label.
  UpdateTab();
  UpdateButton();
}

}  // namespace Battle
