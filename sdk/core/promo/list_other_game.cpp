#include "sdk/core/promo/list_other_game.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/ui_grid_layout.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_layout.hpp"
#include "engine/ui/ui_rect.hpp"
#include "sdk/core/du_viviriv.hpp"
#include "sdk/core/promo/promo_game.hpp"
#include "sdk/core/promo/promo_tile.hpp"

namespace rodove::sdk {
namespace {

// The icon's frame inside a tile, as fractions of the tile.
constexpr glm::vec2 kFrameMin{0.06875f, 0.09375001f};
constexpr glm::vec2 kFrameMax{0.9312501f, 0.9312501f};

void layOut(PromoGame& tile, const std::shared_ptr<engine::Sprite>& defaultIcon) {
  engine::Transform& root = tile.transform();
  if (root.childCount() == 0) return;
  engine::Transform& frame = *root.child(0);
  if (auto* rect = frame.gameObject().get<engine::UiRect>()) {
    rect->anchorLow = kFrameMin;
    rect->anchorHigh = kFrameMax;
    rect->size = {0.0f, 0.0f};
    rect->setOffset({0.0f, 0.0f});
  }
  if (frame.childCount() > 0) {
    if (auto* icon = frame.child(0)->gameObject().get<engine::UiImage>()) {
      icon->sprite = defaultIcon ? defaultIcon->image : nullptr;
    }
  }
  if (root.childCount() > 1) root.child(1)->setSiblingIndex(1);
}

}  // namespace

ListOtherGame* ListOtherGame::CreateIn(engine::Scene& scene, engine::Transform& parent, int items) {
  engine::GameObject* root = engine::UiLayout::buildFromAsset(scene, &parent, kLayout);
  if (!root) return nullptr;
  engine::Transform* tiles = root->transform().find("Tiles");
  engine::Transform* grid = root->transform().find("Tiles/Grid");
  if (!tiles || !grid) return nullptr;
  auto& row = root->add<ListOtherGame>();
  row.obList = &tiles->gameObject();
  row.numOfItem = items;
  row.spGameDef = PromoTile::defaultIcon();
  row.obPref = PromoTile::build(scene, *grid);
  if (!row.obPref) return nullptr;
  row.makeTiles(scene);
  return &row;
}

void ListOtherGame::makeTiles(engine::Scene& scene) {
  listGames = {obPref};
  engine::Transform* parent = obPref->transform().parent();
  for (int i = 1; i < numOfItem; ++i) {
    PromoGame* copy = PromoTile::build(scene, *parent);
    if (!copy) break;
    copy->transform().localPosition = obPref->transform().localPosition;
    listGames.push_back(copy);
  }
  for (PromoGame* tile : listGames) layOut(*tile, spGameDef);
}

void ListOtherGame::start() {
  isStart = true;
  showListOther();
}

void ListOtherGame::onEnable() {
  if (isStart) showListOther();
}

void ListOtherGame::showListOther() {
  if (!obList) return;
  DUViviriv* hub = DUViviriv::Instance();
  const std::vector<PromoGameOb> games =
      hub ? hub->getListGamePromo(numOfItem) : std::vector<PromoGameOb>{};
  if (games.empty()) {
    obList->setActive(false);
    return;
  }
  obList->setActive(true);
  for (std::size_t i = 0; i < listGames.size(); ++i) {
    PromoGame* tile = listGames[i];
    if (i < games.size()) {
      tile->intitGame(tile->uiBt, tile->uiImg, games[i]);
      tile->gameObject().setActive(true);
      tile->show();
    } else {
      tile->gameObject().setActive(false);
    }
  }
  if (auto* grid = obList->getInChildren<engine::UiGridLayout>()) grid->rebuild();
}

}  // namespace rodove::sdk
