#pragma once

#include <string>

#include "sdk/core/prefs/prefs_key.hpp"

namespace rodove::sdk {

// The stored values of cross-promotion: the list the promotion parser writes and the
// rotation's bookkeeping.
struct PromoKeys {
  // {"games":[{"name":..,"pkg":..,"appid":..,"icon":..,"link":..,"des":..}, ...]}
  inline static const PrefsKey<std::string> kGamePromo{"cf_game_promo", ""};
  // The version of that list; a higher remote one empties it.
  inline static const PrefsKey<int> kVerGamePromo{"mem_ver_gamepromo", 1};
  // The package to promote next.
  inline static const PrefsKey<std::string> kGameWillPromo{"mem_game_will_promo", ""};
  // Clicked games: "pkg,milliseconds" entries joined by ";"; a click appends ";pkg,ms".
  inline static const PrefsKey<std::string> kGamePromoClick{"mem_game_promo_click", ""};
  // Where the next row of tiles starts in the list.
  inline static const PrefsKey<int> kIdxPromoEd{"mem_idx_promo_ed", 0};
};

}  // namespace rodove::sdk
