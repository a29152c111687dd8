#pragma once

#include <cstdint>

namespace engine {

// The game's one seeded random source (main thread). Seeded from the command line or by
// tests, so a match can be replayed exactly.
class Random {
 public:
  static void seed(std::uint64_t value);

  // An int in [min, maxExclusive); min when the range is empty.
  static int range(int min, int maxExclusive);
  // A float in [min, maxInclusive].
  static float range(float min, float maxInclusive);
  // A float in [0, 1].
  static float value();
};

}  // namespace engine
