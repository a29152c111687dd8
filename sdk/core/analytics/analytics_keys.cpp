/*
 * Guards the AdMob divisor: stored and passed-in values both go through usableAdmobDivide, which
 * returns only numbers above 0, so callers can divide by the result.
 */
#include "sdk/core/analytics/analytics_keys.hpp"

#include "engine/core/log.hpp"

namespace rodove::sdk {

std::int64_t AnalyticsKeys::loadAdmobDivide() {
  return usableAdmobDivide(kAdmobDivide.get());
}

std::int64_t AnalyticsKeys::usableAdmobDivide(std::int64_t divisor) {
  if (divisor > 0) return divisor;
  engine::logWarning("mysdk: AdMob revenue divisor " + std::to_string(divisor) +
                     " is not above 0; using " + std::to_string(kDefaultAdmobDivide));
  return kDefaultAdmobDivide;
}

}  // namespace rodove::sdk
