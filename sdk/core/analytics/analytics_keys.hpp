#pragma once

#include <cstdint>

namespace rodove::sdk {

// Stored keys of the analytics layer, with their defaults.
struct AnalyticsKeys {
  // Revenue switches (int, 1) and the AdMob divisor (int, 1000000000), written by remote
  // configuration.
  static constexpr const char* kLogAdmobRevenueToAttribution = "is_log_admob_va2af";
  static constexpr const char* kLogGoogleRevenueOfIronToAttribution = "is_log_admob_va2af_me";
  static constexpr const char* kAdmobDivide = "ad_va_divide";
  static constexpr int kDefaultOn = 1;
  static constexpr std::int64_t kDefaultAdmobDivide = 1000000000;
  // Percentage of paid values reported (int, 100).
  static constexpr const char* kPercentReported = "mem_va_of_ad_postfir";
  static constexpr int kDefaultPercentReported = 100;
  // Lifetime-value accumulators (float, 0): AdMob in undivided units, the others in USD.
  static constexpr const char* kAdmobLtv = "mem_paid_admob_ltv";
  static constexpr const char* kIronLtv = "mem_paid_iron_ltv";
  static constexpr const char* kMaxLtv = "mem_paid_max_ltv";
  // The attribution source (int, 10 UnKnown) and campaign (string, "").
  static constexpr const char* kMediaType = "mem_mediatype";
  static constexpr const char* kMediaCampaign = "mem_mediacampain";

  // The stored divisor; a stored value of 0 or less would make revenue infinite or negative,
  // so it is logged and the default taken.
  static std::int64_t loadAdmobDivide();
  // `divisor` when it is above 0, else the default (logged).
  static std::int64_t usableAdmobDivide(std::int64_t divisor);
};

}  // namespace rodove::sdk
