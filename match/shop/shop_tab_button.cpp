/*
 * Passes a press to the shop and colours the button for its state.
 */
#include "match/shop/shop_tab_button.hpp"

#include "engine/ui/ui_image.hpp"
#include "match/shop/shop_skin.hpp"

namespace Battle {

void ShopTabButton::Select() {
  if (shopSkin) shopSkin->OnTabSelect(*this);
  // Set last, because OnTabSelect has just put every tab button back to normal.
  if (bg) bg->setColor(bgSprs[1]);
}

void ShopTabButton::Deselect() {
  if (bg) bg->setColor(bgSprs[0]);
}

}  // namespace Battle
