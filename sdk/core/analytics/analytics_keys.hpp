#pragma once

#include <cstdint>
#include <string>

#include "sdk/core/prefs/prefs_key.hpp"

namespace rodove::sdk {

// Stored values of the analytics layer.
struct AnalyticsKeys {
  static constexpr int kDefaultOn = 1;
  static constexpr std::int64_t kDefaultAdmobDivide = 1000000000;
  static constexpr int kDefaultPercentReported = 100;

  // Revenue switches and the AdMob divisor, written by remote configuration.
  inline static const PrefsKey<int> kLogAdmobRevenueToAttribution{"is_log_admob_va2af", kDefaultOn};
  inline static const PrefsKey<int> kLogGoogleRevenueOfIronToAttribution{"is_log_admob_va2af_me",
                                                                         kDefaultOn};
  inline static const PrefsKey<int> kAdmobDivide{"ad_va_divide",
                                                 static_cast<int>(kDefaultAdmobDivide)};
  // Percentage of paid values reported.
  inline static const PrefsKey<int> kPercentReported{"mem_va_of_ad_postfir",
                                                     kDefaultPercentReported};
  // Lifetime-value accumulators: AdMob in undivided units, the others in USD.
  inline static const PrefsKey<float> kAdmobLtv{"mem_paid_admob_ltv", 0.0f};
  inline static const PrefsKey<float> kIronLtv{"mem_paid_iron_ltv", 0.0f};
  inline static const PrefsKey<float> kMaxLtv{"mem_paid_max_ltv", 0.0f};
  // The attribution source (10: UnKnown) and campaign.
  inline static const PrefsKey<int> kMediaType{"mem_mediatype", 10};
  inline static const PrefsKey<std::string> kMediaCampaign{"mem_mediacampain", ""};

  // The stored divisor; a stored value of 0 or less would make revenue infinite or negative,
  // so it is logged and the default taken.
  static std::int64_t loadAdmobDivide();
  // `divisor` when it is above 0, else the default (logged).
  static std::int64_t usableAdmobDivide(std::int64_t divisor);
};

}  // namespace rodove::sdk
