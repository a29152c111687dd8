#pragma once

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

}  // namespace Battle
