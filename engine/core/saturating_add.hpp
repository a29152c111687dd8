#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace engine {

// a + b held at the int range: a wrapped sum would turn a large gain into a loss.
inline int saturatingAdd(int a, int b) {
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace engine
