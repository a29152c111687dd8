// The ad-revenue events of DUViviriv: the paid events of each network, the lifetime-value
// accumulators and the daily revenue report.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "platform/appsflyer/attribution_service.hpp"
#include "sdk/core/analytics/analytics_keys.hpp"
#include "sdk/core/du_viviriv.hpp"

namespace rodove::sdk {

using platform::appsflyer::AdRevenue;
using platform::appsflyer::AttributionService;
using platform::appsflyer::MediationNetwork;
using platform::firebase::FirebaseAnalytics;

namespace {

constexpr const char* kUsd = "USD";
constexpr const char* kDailyRevenueEvent = "Daily_Ads_Revenue";

// An unknown type gives an empty text, which is still sent as the ad type and format.
std::string admobTypeName(int typeAds) {
  switch (typeAds) {
    case 0:
      return "banner";
    case 1:
      return "interstitial";
    case 2:
      return "reward_video";
    case 3:
      return "app_open_ads";
    case 4:
      return "native";
    default:
      return "";
  }
}

// The lambda takes unsigned char because std::tolower is undefined for negative values other than
// EOF, which a plain char can hold.
std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The AdMob accumulator is stored as a float holding a whole number; values beyond the 32-bit
// range (only a very large remote divisor lets it grow that far) are held at its ends.
float wholeNumberOf(double value) {
  // The clamp comes before the cast because converting an out-of-range double to a 32-bit integer
  // is undefined. A float has 24 bits of precision, so whole numbers above 16777216 may be
  // rounded: 16777217 is stored as 16777216.
  constexpr double kLow = std::numeric_limits<std::int32_t>::min();
  constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
  return static_cast<float>(static_cast<std::int32_t>(std::clamp(std::trunc(value), kLow, kHigh)));
}

double threshold() {
  return static_cast<double>(DUViviriv::ValueDailyAdRevenew);
}

// The threshold is tested against the sum of all three, so they are cleared together. One left
// standing would be counted again in the next report.
void resetAccumulators() {
  AnalyticsKeys::kAdmobLtv.set(0.0f);
  AnalyticsKeys::kIronLtv.set(0.0f);
  AnalyticsKeys::kMaxLtv.set(0.0f);
}

// The list always has entries, so the emptiness test in logEventAdsPaid lets each impression built
// here through.
std::vector<platform::firebase::AnalyticsParameter> impressionParams(const std::string& platform,
                                                                     const std::string& source,
                                                                     const std::string& unitName,
                                                                     const std::string& format,
                                                                     double value) {
  return {{FirebaseAnalytics::kParameterAdPlatform, platform},
          {FirebaseAnalytics::kParameterAdSource, source},
          {FirebaseAnalytics::kParameterAdUnitName, unitName},
          {FirebaseAnalytics::kParameterAdFormat, format},
          {FirebaseAnalytics::kParameterValue, value},
          {FirebaseAnalytics::kParameterCurrency, std::string(kUsd)}};
}

// A revenue post whose failure must not cost the impression and the accumulators.
void postRevenue(const AdRevenue& post, const char* logPrefix) {
  // Only exceptions derived from std::exception stop here; any other kind would still leave the
  // caller early.
  try {
    AttributionService::logAdRevenue(post);
  } catch (const std::exception& e) {
    engine::logError(std::string(logPrefix) + e.what());
  }
}

}  // namespace

// Scales the raw value by perPostAdVa, posts it to the attribution service if switched on, then
// updates the AdMob accumulator and sends the impression. The accumulator holds the amount before
// division, so changing the divisor also revalues what was gathered earlier.
void DUViviriv::logEventAdsPaidAdmob(int typeAds, const std::string& adunitId, int precisionType,
                                     const std::string& currencyCode, std::int64_t rvalueMicros) {
  engine::logDebug(fmt::format(
      "mysdk: firhelper logEventAdsPaidAdmob typeAds={0}, adunitId={1}, precisionType={2}, "
      "currencyCode={3} valueMicros={4}",
      typeAds, adunitId, precisionType, currencyCode, rvalueMicros));
  // The static can be assigned from elsewhere, so it is checked at each use. An unusable value is
  // replaced for this event only and is not corrected in the static.
  const std::int64_t divisor = AnalyticsKeys::usableAdmobDivide(AdmobRevenewDivide);
  // In 64-bit integers, truncated: 70 % of 999 micros is 699. The division that follows is in
  // floating point, or every AdMob value below the divisor would count as 0.
  const std::int64_t adjusted = static_cast<std::int64_t>(perPostAdVa) * rvalueMicros / 100;
  // With 2000000 micros, 70 percent and a divisor of 1000000000, adjusted is 1400000 and value is
  // 0.0014.
  const double value = static_cast<double>(adjusted) / static_cast<double>(divisor);
  const std::string typeName = admobTypeName(typeAds);

  // The switch governs only this post; the impression and the accumulator go ahead either way.
  if (isLogAdmobRevenueAppsFlyer == 1) {
    postRevenue(AdRevenue{"googleadmob",
                          MediationNetwork::GoogleAdMob,
                          value,
                          currencyCode,
                          {{"ad_unit", adunitId}, {"ad_type", typeName}}},
                "mysdk: firhelper logEventAdsPaidAdmob post to AF Exception=");
  } else {
    engine::logDebug("mysdk: firhelper logEventAdsPaidAdmob not post to AF");
  }

  auto params = impressionParams("admob", "admob", adunitId, typeName, value);
  const double newAdmob = static_cast<double>(adjusted) + AnalyticsKeys::kAdmobLtv.get();
  // Only the AdMob part is divided, as the other two are already in USD. With newAdmob at 2400000,
  // the default divisor, and 0.0002 and 0.0005 in the others, total is 0.0024 + 0.0007 = 0.0031.
  const double total = AnalyticsKeys::kMaxLtv.get() + AnalyticsKeys::kIronLtv.get() +
                       newAdmob / static_cast<double>(divisor);
  // Clearing before sending loses nothing, because total already includes this event and is passed
  // on below. With 0.0031 against 0.003 the whole 0.0031 is reported, and the next sum starts from
  // 0.
  if (total >= threshold()) {
    resetAccumulators();
  } else {
    AnalyticsKeys::kAdmobLtv.set(wholeNumberOf(newAdmob));
  }
  // logEventAdsPaid repeats the threshold comparison on the same total, so the daily report goes
  // out exactly when the accumulators were reset. The two comparisons have to stay alike.
  logEventAdsPaid(params, total);
}

// What tells an ironSource paid event from a MAX one.
struct DUViviriv::UsdPaidEvent {
  MediationNetwork mediation;
  const char* adPlatform;
  // Must refer to the AnalyticsKeys object itself, not to a copy: addUsdRevenue compares addresses
  // to leave this accumulator out of the others, and a copy would have its old amount counted
  // twice.
  const PrefsKey<float>& accumulator;
  const char* exceptionPrefix;
};

void DUViviriv::logEventAdsPaidIron(const std::string& adunitId, const std::string& adSource,
                                    const std::string& adunitName, const std::string& adformat,
                                    double rrevenue, const std::string& countrycode,
                                    const std::string& netplacement) {
  // The revenue is a double, so the division by 100 keeps its fraction: 70 percent of 0.002 is
  // 0.0014. No divisor is needed, as the amount is in USD.
  const double newva = perPostAdVa * rrevenue / 100;
  engine::logDebug(fmt::format(
      "mysdk: firhelper logEventAdsPaidIron adunitId={0}, adSource={1}, adunitName={2}, "
      "adformat={3}, revenue={4}, newva={5}, countrycode={6}, netplacement={7}",
      adunitId, adSource, adunitName, adformat, rrevenue, newva, countrycode, netplacement));
  logUsdPaid({MediationNetwork::IronSource, "ironSource", AnalyticsKeys::kIronLtv,
              "mysdk: firhelper logEventAdsPaidIron post to AF Exception="},
             adunitId, adSource, adunitName, adformat, newva, countrycode, netplacement);
}

void DUViviriv::logEventAdsPaidMax(const std::string& adunitId, const std::string& adUnitIdentifier,
                                   const std::string& adSource, const std::string& adformat,
                                   double rrevenue, const std::string& countrycode,
                                   const std::string& netplacement) {
  const double newva = perPostAdVa * rrevenue / 100;
  engine::logDebug(fmt::format(
      "mysdk: firhelper logEventAdsPaidMax adunitId={0}, adUnitIdentifier={1}, adSource={2}, "
      "adformat={3}, revenue={4}, newva={5}, countrycode={6}, netplacement={7}",
      adunitId, adUnitIdentifier, adSource, adformat, rrevenue, newva, countrycode, netplacement));
  // There is no separate unit name in this event, so adUnitIdentifier takes that place in both the
  // post and the impression.
  logUsdPaid({MediationNetwork::ApplovinMax, "AppLovin", AnalyticsKeys::kMaxLtv,
              "mysdk: firhelper logEventAdsPaidMax post to AF Exception="},
             adunitId, adSource, adUnitIdentifier, adformat, newva, countrycode, netplacement);
}

// The common path of both USD networks: the revenue post, a possible second post as AdMob, the
// impression, and the accumulator named by `kind`. newva has already been scaled by perPostAdVa
// and must not be scaled again.
void DUViviriv::logUsdPaid(const UsdPaidEvent& kind, const std::string& adunitId,
                           const std::string& adSource, const std::string& unitName,
                           const std::string& adformat, double newva,
                           const std::string& countrycode, const std::string& netplacement) {
  // Lower case serves the post and the search below; the impression keeps adSource as it was
  // received.
  const std::string source = lower(adSource);
  postRevenue(AdRevenue{source,
                        kind.mediation,
                        newva,
                        kUsd,
                        {{"ad_unit", adunitId},
                         {"ad_type", unitName},
                         {"country", countrycode},
                         {"placement", netplacement}}},
              kind.exceptionPrefix);
  // Google demand served through the mediation also counts as AdMob revenue.
  if (isLogAdmobRevenueAppsFlyerinMe == 1 &&
      (source.find("google") != std::string::npos || source.find("admob") != std::string::npos)) {
    // The same newva goes out a second time under another mediation. Posts do not touch the
    // accumulators, so the running total still counts it once.
    postRevenue(AdRevenue{"googleadmob",
                          MediationNetwork::GoogleAdMob,
                          newva,
                          kUsd,
                          {{"ad_unit", adunitId}, {"ad_type", unitName}}},
                kind.exceptionPrefix);
  }
  auto params = impressionParams(kind.adPlatform, adSource, unitName, adformat, newva);
  // The accumulator is updated while the argument is evaluated, so the store is already current
  // when the impression is sent or queued.
  logEventAdsPaid(params, addUsdRevenue(kind.accumulator, newva));
}

// Adds the revenue to one network's accumulator and returns the total over all three, including
// this event. With 0.001 stored for ironSource, 0.0005 new, 400000 undivided for AdMob at the
// default divisor and 0.0003 for MAX, the total is 0.0015 + 0.0004 + 0.0003 = 0.0022. That is
// below 0.003, so 0.0015 is stored.
double DUViviriv::addUsdRevenue(const PrefsKey<float>& accumulator, double revenue) {
  const std::int64_t divisor = AnalyticsKeys::usableAdmobDivide(AdmobRevenewDivide);
  const double own = accumulator.get() + revenue;
  double total = AnalyticsKeys::kAdmobLtv.get() / static_cast<double>(divisor) + own;
  // The own accumulator is skipped because its stored amount is already part of `own`.
  for (const PrefsKey<float>* other : {&AnalyticsKeys::kIronLtv, &AnalyticsKeys::kMaxLtv}) {
    if (other != &accumulator) total += other->get();
  }
  if (total >= threshold()) {
    resetAccumulators();
  } else {
    // Only this network's sum is written. The total is not stored, as the next event computes it
    // afresh from the three parts.
    accumulator.set(static_cast<float>(own));
  }
  return total;
}

// ltv is the running total over all networks, not the amount of this event. The impression goes
// first, then the report if the threshold is reached.
void DUViviriv::logEventAdsPaid(const FirebaseParams& params, double ltv) {
  if (!params.empty()) sendOrQueue(FirebaseAnalytics::kEventAdImpression, params);
  if (ltv >= threshold()) {
    engine::logDebug(fmt::format("mysdk: firhelper logEventAdsPaidDaily ltv={0}", ltv));
    logEventTroasAdrevenue(ltv);
  }
}

// The amount is passed as a number, not as text, and sendOrQueue keeps it that way even if the
// event has to wait.
void DUViviriv::logEventTroasAdrevenue(double ltv) {
  sendOrQueue(kDailyRevenueEvent, {{FirebaseAnalytics::kParameterValue, ltv},
                                   {FirebaseAnalytics::kParameterCurrency, std::string(kUsd)}});
}

}  // namespace rodove::sdk
