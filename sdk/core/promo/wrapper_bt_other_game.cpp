#include "sdk/core/promo/wrapper_bt_other_game.hpp"

#include <memory>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/ui_layout.hpp"
#include "sdk/core/cache/image_loader.hpp"
#include "sdk/core/du_viviriv.hpp"
#include "sdk/core/platform/game_helper.hpp"
#include "sdk/core/promo/promo_game.hpp"
#include "sdk/core/promo/promo_list.hpp"
#include "sdk/core/promo/promo_tile.hpp"

namespace rodove::sdk {
namespace {

std::shared_ptr<engine::Sprite> cachedIcon(const PromoGameOb& game) {
  return ImageLoader::CreateSprite(ImageLoader::loadTexttureFromCache(
      ImageLoader::url2nameData(game.getImg(0), 1), PromoGame::kIconSize, PromoGame::kIconSize));
}

}  // namespace

WrapperBtOtherGame* WrapperBtOtherGame::CreateIn(engine::Scene& scene, engine::Transform& parent) {
  engine::GameObject* root = engine::UiLayout::buildFromAsset(scene, &parent, kLayout);
  if (!root) return nullptr;
  PromoGame* tile = PromoTile::build(scene, root->transform());
  if (!tile) return nullptr;
  auto& button = root->add<WrapperBtOtherGame>();
  button.gameOther = tile;
  return &button;
}

void WrapperBtOtherGame::start() {
  isfirst = false;
  showPromoGame();
}

void WrapperBtOtherGame::onEnable() {
  if (!isfirst) showPromoGame();
}

void WrapperBtOtherGame::showPromoGame() {
  if (!gameOther) return;
  gameOther->gameObject().setActive(false);
  DUViviriv* hub = DUViviriv::Instance();
  if (!hub) return;
  const std::int64_t now = GameHelper::CurrentTimeMilisReal();
  std::optional<PromoGameOb> game;
  if (timeShoPromogame <= 0) {
    game = hub->getGamePromo();
    if (!game) return;
    timeShoPromogame = now;
  } else {
    if (now - timeShoPromogame > kKeepGameMs) {
      game = hub->nextGamePromo();
      if (game) timeShoPromogame = now;
    }
    if (!game) game = gameProCurr;
    if (!game) return;
  }
  std::shared_ptr<engine::Sprite> icon;
  if (PromoList::iconCached(*game)) {
    icon = cachedIcon(*game);
  } else if (std::optional<PromoGameOb> withIcon = hub->getGameHasIcon()) {
    game = std::move(withIcon);
    icon = cachedIcon(*game);
  }
  gameProCurr = game;
  gameOther->intitGame(*game);
  gameOther->show(icon);
}

}  // namespace rodove::sdk
