#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "sdk/core/promo/promo_game_ob.hpp"

namespace rodove::sdk {

// The promotion list as the store keeps it ("cf_game_promo") and the clicks that leave its
// games out for a day ("mem_game_promo_click"). Main thread.
class PromoList {
 public:
  // The games in list order; nothing when there is no list: a text under 11 characters, one
  // that is not a JSON object, or an object without a "games" list. An entry that is not an
  // object, lacks one of the six keys, holds something else than a text or has a null
  // "pkg" is left out with one log line; the JSON null gives any other key an empty field.
  static std::optional<std::vector<PromoGameOb>> stored();

  // True when `clicks` holds an entry for exactly this package, so a click on "com.a.game"
  // leaves "com.a.game2" promoted. An empty package is never clicked.
  static bool isClicked(std::string_view clicks, std::string_view pkg);
  // True when the game's first picture is in the image cache. The first picture stands for
  // the icon: a tile shows it first, and a game of several pictures is fetched by it.
  static bool iconCached(const PromoGameOb& game);
};

}  // namespace rodove::sdk
