#pragma once

#include <optional>
#include <string_view>

namespace Battle {

// How the skins of a shop tab are unlocked.
enum class SkinType {
  // Bought for coins.
  NORMAL = 0,
  // Unlocked by watching a rewarded ad.
  ADS = 1,
  // No unlock button: these come from the daily reward and the mystery cards.
  SPECIAL = 2,
};

// "NORMAL", "ADS" or "SPECIAL", as content names them; none for anything else.
std::optional<SkinType> SkinTypeFromName(std::string_view name);

}  // namespace Battle
