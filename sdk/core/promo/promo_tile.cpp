#include "sdk/core/promo/promo_tile.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/image.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_layout.hpp"
#include "sdk/core/promo/promo_game.hpp"

namespace rodove::sdk {

PromoGame* PromoTile::build(engine::Scene& scene, engine::Transform& parent) {
  engine::GameObject* root = engine::UiLayout::buildFromAsset(scene, &parent, kLayout);
  if (!root) return nullptr;
  root->setActive(false);
  auto& tile = root->add<PromoGame>();
  tile.uiBt = root->get<engine::UiButton>();
  if (root->transform().childCount() > 0 && root->transform().child(0)->childCount() > 0) {
    tile.uiImg = root->transform().child(0)->child(0)->gameObject().get<engine::UiImage>();
  }
  tile.spDefault = defaultIcon();
  return &tile;
}

std::shared_ptr<engine::Sprite> PromoTile::defaultIcon() {
  return engine::Sprite::whole(engine::Image::loadResource(kPlaceholder), {0.5f, 0.5f});
}

}  // namespace rodove::sdk
