/*
 * Holds the state of one shop tile: its skin, lock and background. A tap and SelectSkin share one
 * path, OnClickSelect, which reports to the shop before the tile marks itself.
 */
#include "match/shop/shop_item.hpp"

#include "engine/anim/skeleton_figure.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_image.hpp"
#include "match/data/data_manager.hpp"
#include "match/shop/shop_skin.hpp"
#include "match/ui/ui_figure.hpp"

namespace Battle {

bool ShopItem::Initialize(ShopSkin& shop, const SkinItems& item, SkinType type) {
  shopSkin = &shop;
  price = kPrice;
  skinType = type;
  isDefault_ = item.isDefault;
  isUnlocked = item.isDefault;
  DataManager* data = DataManager::Instance();
  const auto found = data ? data->GetSkin(item.skinName) : std::nullopt;
  // Leaving here comes before the tap is subscribed, so a rejected tile never reacts to a press.
  if (!found) {
    engine::logError("shop: the skin \"" + item.skinName +
                     "\" is not in the catalogue; its tile is left out");
    return false;
  }
  skin = *found;
  if (icon && icon->figure()) icon->figure()->setSkin(skin.skinName);
  Check();
  if (auto* button = gameObject().get<engine::UiButton>()) {
    button->clicked.subscribe([this] { OnClickSelect(); });
  }
  DeSelect();
  return true;
}

void ShopItem::Check() {
  DataManager* data = DataManager::Instance();
  // Only ever unlocks: a tile already unlocked stays so, even if the user data does not list its
  // skin.
  if (isDefault_ || (data && data->userData.ContainsSkin(skin.skinName))) isUnlocked = true;
  if (lockObj) lockObj->setActive(!isUnlocked);
}

bool ShopItem::SelectSkin(const std::string& skinName) {
  if (skin.skinName != skinName) return false;
  OnClickSelect();
  return true;
}

void ShopItem::OnClickSelect() {
  // The shop answers by deselecting the tiles of every tab, this one included, so the tile's own
  // mark has to be set after the call.
  if (shopSkin) shopSkin->OnSkinSelect(*this, isUnlocked);
  // A locked tile gets the background [2] but does not count as selected.
  isSelected = isUnlocked;
  if (bg) bg->setColor(sprBg[isUnlocked ? 1 : 2]);
}

void ShopItem::DeSelect() {
  isSelected = false;
  if (bg) bg->setColor(sprBg[0]);
}

void ShopItem::Unlock() {
  isUnlocked = true;
  if (lockObj) lockObj->setActive(false);
}

}  // namespace Battle
