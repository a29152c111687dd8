#pragma once

#include <string>

#include "sdk/core/prefs/prefs_key.hpp"

// The stored keys of the ad facade. Internal to AdsHelper, except the collapsible banner
// placements that remote configuration writes.
namespace ads_helper_keys {

using IntKey = rodove::sdk::PrefsKey<int>;
using TextKey = rodove::sdk::PrefsKey<std::string>;

// Remove-ads flags, a bit set: 1 banners, interstitials and app-open ads; 2 and 4 also grant
// rewarded ads; 4 is the subscription.
inline const IntKey kRemoveAds{"key_mem_rm_ads", 0};
// Interstitials / rewarded ads left today; a missing key reads as the configured day cap.
inline const IntKey kCountShowFull{"mem_ads_count_showFull", 200};
inline const IntKey kCountShowGift{"mem_ads_count_showGift", 200};
// Days with a launch.
inline const IntKey kDayReturn{"analy_pr_dayReturn", -1};
inline const IntKey kCountToShow{"mem_count_to_show", 0};
// Seconds of the first launch.
inline const IntKey kTimeOpenGame{"mem_topen_game", -1};
inline const IntKey kCountOpenGame{"key_count_open_game", 0};
inline const IntKey kLogicIron{"mem_cf_login_iron", 0};
// The attribution source (10 unknown); 6 is ironSource.
inline const IntKey kMediaType{"mem_mediatype", 10};
// Minutes.
inline const IntKey kStartNoAds{"time_start_noads_fi", 0};
// Minutes of a paid interval, and its start in minutes of online time.
inline const IntKey kRemoveInterval{"ads_remove_inval", 0};
inline const IntKey kRemoveIntervalBegin{"ads_remove_inval_tbegin", 0};
// The app-open ad unit; a missing key reads as the scene's OpenAdIdAndroid.
inline const TextKey kOpenAdId{"mem_df0_open_id", ""};
inline const TextKey kCollapsePlacements{"cf_bncl_placement", ""};
inline const TextKey kCountryCode{"mem_countryCode", ""};
// Interstitials and rewarded ads shown, all time, and the last ad-value level logged.
inline const IntKey kCountFullForPoints{"count_full_4_point", 0};
inline const IntKey kCountGiftForPoints{"count_gift_4_point", 0};
inline const IntKey kPointLastLogVipAds{"point_last_log_vipads", 0};

}  // namespace ads_helper_keys
