/*
 * Builds and manages the tiles of one shop page. Initialize turns the page's skin entries into
 * tiles under holder and keeps the usable ones in items, the list the other methods walk.
 * ReloadTab brings the tiles in line with the user data and passes the equipped skin's tile to the
 * shop as a selection.
 */
#include "match/shop/shop_tab.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/ui_grid_layout.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_layout.hpp"
#include "match/data/data_manager.hpp"
#include "match/shop/shop_item.hpp"
#include "match/ui/ui_figure.hpp"
#include "match/ui/widget_binder.hpp"

namespace Battle {
namespace {

constexpr const char* kSkeleton = "skeletons/humanoid.json";

// Builds a tile's widgets only; the skin, lock state and tap come from ShopItem::Initialize. Gives
// null when the layout cannot be built.
ShopItem* buildTile(engine::Scene& scene, engine::Transform& holder, const std::string& layout) {
  engine::GameObject* root = engine::UiLayout::buildFromAsset(scene, &holder, layout);
  if (!root) return nullptr;
  auto& item = root->add<ShopItem>();
  WidgetBinder binder(*root, layout);
  item.bg = root->get<engine::UiImage>();
  if (item.bg)
    item.sprBg = {item.bg->color(), binder.Widget<engine::UiImage>("Selected").color(),
                  binder.Widget<engine::UiImage>("SelectedLocked").color()};
  item.icon = &UiFigure::Create(scene, binder.Object("Icon"), kSkeleton);
  item.lockObj = &binder.Object("Lock");
  // The two swatches only carry the selected colours.
  binder.Object("Selected").setActive(false);
  // Both swatches are hidden only after their colours were copied into sprBg as [1] and [2].
  binder.Object("SelectedLocked").setActive(false);
  return &item;
}

}  // namespace

void ShopTab::Initialize(ShopSkin& shop) {
  // Without a separate holder the tiles go directly under the page.
  if (!holder) holder = &transform();
  for (const SkinItems& entry : pageItems.skinItems) {
    ShopItem* tile = buildTile(gameObject().scene(), *holder, tileLayout);
    if (!tile) continue;
    if (!tile->Initialize(shop, entry, skinType)) {
      // The tile already hangs under holder, so leaving it out of items is not enough; it would
      // stay on the page.
      gameObject().scene().destroy(tile->gameObject());
      continue;
    }
    items.push_back(tile);
  }
  if (auto* grid = holder->gameObject().get<engine::UiGridLayout>()) grid->rebuild();
}

void ShopTab::ReloadTab() {
  // A copy, because selecting an owned tile writes the equipped skin while the loop below still
  // compares names.
  const std::string equipped = DataManager::currentSkin();
  // Locks come first, as selecting a tile hands its isUnlocked to the shop.
  for (ShopItem* item : items) item->Check();
  for (ShopItem* item : items) item->SelectSkin(equipped);
}

void ShopTab::Active() {
  gameObject().setActive(true);
}

void ShopTab::Deactive() {
  gameObject().setActive(false);
}

void ShopTab::DeselectAllItem() {
  for (ShopItem* item : items) item->DeSelect();
}

}  // namespace Battle
