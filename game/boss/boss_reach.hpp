#pragma once

#include <limits>

namespace Battle {

// A distance from a boss to its target, compared squared as the bosses measure it: "within
// 3" holds at 3 (a squared distance of at most 9), "nearer than 3" does not.
struct BossReach {
  float distance = 0.0f;
  bool inclusive = true;

  static constexpr BossReach Within(float d) { return {d, true}; }
  static constexpr BossReach NearerThan(float d) { return {d, false}; }
  // Any distance at all: the farthest band of an attack table.
  static constexpr BossReach Any() { return {std::numeric_limits<float>::infinity(), true}; }

  constexpr bool Holds(float squaredDistance) const {
    const float limit = distance * distance;
    return inclusive ? squaredDistance <= limit : squaredDistance < limit;
  }
};

}  // namespace Battle
