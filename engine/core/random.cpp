/*
 * Draws every value from one shared generator whose initial seed is fixed, so an unseeded run
 * repeats the same sequence.
 */
#include "engine/core/random.hpp"

#include <random>

namespace engine {
namespace {

std::mt19937_64& generator() {
  static std::mt19937_64 g(0x5eed);
  return g;
}

}  // namespace

void Random::seed(std::uint64_t value) {
  generator().seed(value);
}

int Random::range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Both bounds are inclusive here: range(0, 3) draws 0, 1 or 2.
  std::uniform_int_distribution<int> d(min, maxExclusive - 1);
  return d(generator());
}

float Random::range(float min, float maxInclusive) {
  if (maxInclusive <= min) return min;
  return min + (maxInclusive - min) * value();
}

float Random::value() {
  // 24 random bits over 2^24 - 1 reach both ends of [0, 1].
  constexpr std::uint64_t kSpan = (1u << 24) - 1;
  // A float holds the 24 bits kept here exactly; the largest, 16777215, gives 1.
  return static_cast<float>(generator()() >> 40) / static_cast<float>(kSpan);
}

}  // namespace engine
