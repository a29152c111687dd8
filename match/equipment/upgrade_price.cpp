#include "match/equipment/upgrade_price.hpp"

#include <cstdint>
#include <limits>

namespace Battle {

int UpgradePrice(int level) {
  const float l = static_cast<float>(level);
  const float cubed = 2.0f * l * l * l;
  constexpr std::int64_t kMax = std::numeric_limits<int>::max();
  // Beyond this the float no longer fits the 64-bit cast; the price is at its cap anyway.
  if (cubed >= static_cast<float>(kMax)) return static_cast<int>(kMax);
  if (cubed <= -200.0f) return 0;
  const std::int64_t price = static_cast<std::int64_t>(cubed) + 200;
  return static_cast<int>(price > kMax ? kMax : price);
}

}  // namespace Battle
