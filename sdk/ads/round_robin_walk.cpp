/*
 * Walks a circle of ad entries at most one full turn and stops at the first show that starts.
 */
#include "sdk/ads/round_robin_walk.hpp"

namespace rodove::sdk {

bool RoundRobinWalk::run(const std::vector<AdsBase*>& circle, int& index) const {
  const int size = static_cast<int>(circle.size());
  for (int tries = 0; tries < size; ++tries) {
    // An index left over from a longer circle restarts at 0. An empty circle never enters the
    // loop, so the modulo below cannot divide by zero.
    if (index < 0 || index >= size) index = 0;
    AdsBase* entry = circle[index];
    index = (index + 1) % size;
    if (isSkipped && isSkipped(entry)) continue;
    if (isLoaded(entry)) {
      if (start(entry)) return true;
    } else if (onMissed) {
      onMissed(entry);
    }
  }
  return false;
}

}  // namespace rodove::sdk
