#include "sdk/ads/ads_cb_pro.hpp"

#include <cmath>
#include <limits>
#include <utility>

#include "sdk/core/sdk_util.hpp"

namespace {

std::int64_t delayMilliseconds(float seconds) {
  // The product is taken in float, as the delay is given.
  float ms = seconds * 1000.0f;
  if (std::isnan(ms)) return 0;
  // 2^63 is exact in float; anything at or beyond it would not fit.
  constexpr float kLimit = 9223372036854775808.0f;
  if (ms >= kLimit) return std::numeric_limits<std::int64_t>::max();
  if (ms <= -kLimit) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(ms);
}

}  // namespace

AdsCBPro::AdsCBPro(std::function<void()> action, float seconds)
    : cb(std::move(action)),
      timeDelay(delayMilliseconds(seconds)),
      tAddCb(rodove::sdk::SdkUtil::CurrentTimeMilis()) {}
