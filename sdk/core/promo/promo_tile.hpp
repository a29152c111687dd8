#pragma once

#include <memory>

namespace engine {
class Scene;
class Transform;
struct Sprite;
}  // namespace engine

namespace rodove::sdk {

class PromoGame;

// Builds promotion tiles from their layout: a button whose first child is the icon's frame
// and whose first grandchild the icon. Main thread.
class PromoTile {
 public:
  static constexpr const char* kLayout = "ui/sdk/promo_tile.json";
  // The picture a tile shows while its icon loads.
  static constexpr const char* kPlaceholder = "Promo/game_default";

  // A hidden tile under `parent`, its button and icon bound and the default icon set; null when
  // the layout cannot be built (logged).
  static PromoGame* build(engine::Scene& scene, engine::Transform& parent);
  // The default icon picture; null (logged) when its resource is missing.
  static std::shared_ptr<engine::Sprite> defaultIcon();
};

}  // namespace rodove::sdk
