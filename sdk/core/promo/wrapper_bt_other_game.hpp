#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/component.hpp"
#include "sdk/core/promo/promo_game_ob.hpp"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace rodove::sdk {

class PromoGame;

// A single promotion button that shows the promoted game and changes it for the next one at
// most once per 90 s, only when it is shown again. It prefers a game whose icon is in the
// cache, so it rarely shows its default picture. Hidden while nothing is promoted. Main thread.
class WrapperBtOtherGame final : public engine::Component {
 public:
  static constexpr const char* kLayout = "ui/sdk/promo_button.json";
  // More than this many milliseconds since the game was picked lets the next one come.
  static constexpr std::int64_t kKeepGameMs = 89999;

  // The button's object with its tile under `parent`; null when its layout cannot be built
  // (logged).
  static WrapperBtOtherGame* CreateIn(engine::Scene& scene, engine::Transform& parent);

  // When the current game was picked, GameHelper's real time in ms; 0 before the first.
  std::int64_t timeShoPromogame = 0;
  PromoGame* gameOther = nullptr;
  std::optional<PromoGameOb> gameProCurr;
  bool isfirst = true;

  // Hides the tile, picks the game and shows it, with its cached icon when there is one.
  void showPromoGame();

 protected:
  // The first showing.
  void start() override;
  // Each later showing.
  void onEnable() override;
};

}  // namespace rodove::sdk
