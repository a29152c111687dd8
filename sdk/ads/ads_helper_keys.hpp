#pragma once

// The stored keys of the ad facade. Internal to AdsHelper.
namespace ads_helper_keys {

// Remove-ads flags, a bit set: 1 banners, interstitials and app-open ads; 2 and 4 also grant
// rewarded ads; 4 is the subscription.
inline constexpr const char* kRemoveAds = "key_mem_rm_ads";
// Interstitials / rewarded ads left today (the day caps when missing).
inline constexpr const char* kCountShowFull = "mem_ads_count_showFull";
inline constexpr const char* kCountShowGift = "mem_ads_count_showGift";
// Days with a launch (-1).
inline constexpr const char* kDayReturn = "analy_pr_dayReturn";
inline constexpr const char* kCountToShow = "mem_count_to_show";
// Seconds of the first launch (-1).
inline constexpr const char* kTimeOpenGame = "mem_topen_game";
inline constexpr const char* kCountOpenGame = "key_count_open_game";
inline constexpr const char* kLogicIron = "mem_cf_login_iron";
// The attribution source (10 unknown); 6 is ironSource.
inline constexpr const char* kMediaType = "mem_mediatype";
inline constexpr int kMediaTypeUnknown = 10;
// Minutes.
inline constexpr const char* kStartNoAds = "time_start_noads_fi";
// Minutes of a paid interval, and its start in minutes of online time.
inline constexpr const char* kRemoveInterval = "ads_remove_inval";
inline constexpr const char* kRemoveIntervalBegin = "ads_remove_inval_tbegin";
inline constexpr const char* kOpenAdId = "mem_df0_open_id";
inline constexpr const char* kCollapsePlacements = "cf_bncl_placement";
inline constexpr const char* kCountryCode = "mem_countryCode";

}  // namespace ads_helper_keys
