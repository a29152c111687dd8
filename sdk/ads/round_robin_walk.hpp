#pragma once

#include <functional>
#include <vector>

namespace rodove::sdk {

class AdsBase;

// One show walk over a rotation circle: each entry once, from `index` on, round-robin.
// `index` moves past every entry looked at, so the next walk starts after the last one, even
// when nothing was shown.
struct RoundRobinWalk {
  // Entries passed over without a look (may be empty).
  std::function<bool(AdsBase*)> isSkipped;
  std::function<bool(AdsBase*)> isLoaded;
  // Starts the entry's show; false when the network refused it, and the walk goes on.
  std::function<bool(AdsBase*)> start;
  // Called for an entry found without an ad (may be empty).
  std::function<void(AdsBase*)> onMissed;

  // True once an entry's show started.
  bool run(const std::vector<AdsBase*>& circle, int& index) const;
};

}  // namespace rodove::sdk
