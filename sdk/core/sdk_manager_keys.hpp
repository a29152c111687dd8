#pragma once

#include <string>

#include "sdk/core/prefs/prefs_key.hpp"

// The stored keys of the start-up object. Internal to SDKManager and the splash it opens.
namespace sdk_manager_keys {

using IntKey = rodove::sdk::PrefsKey<int>;
using TextKey = rodove::sdk::PrefsKey<std::string>;

// Launches so far.
inline const IntKey kCountPlay{"mem_gl_count_play", 0};
// The version code of the first launch.
inline const IntKey kVerAppInstall{"mem_ver_app_ins", -1};
inline const IntKey kMediaType{"mem_mediatype", 10};
inline const TextKey kMediaCampaign{"mem_mediacampain", ""};
// Seconds.
inline const IntKey kTotalPlayTime{"mem_tot_tim_gpla", 0};
// 1 while a level is open, across a kill of the application.
inline const IntKey kStatusPlay{"mem_status_play", 0};
inline const IntKey kLevelPlay{"mem_lv_play_4_log", 1};
inline const TextKey kModePlay{"mem_mode_play_4_log", ""};
inline const IntKey kDifficultyPlay{"mem_dif_play_4_log", 1};
// The last day seen.
inline const IntKey kDay{"mem_day_4new", -1};
inline const IntKey kMonth{"mem_month_4new", -1};
inline const IntKey kYear{"mem_year_4new", -1};
// Remote values: the splash's seconds, the first-open ad on the first launch, the connection
// check's thresholds, the rate levels, the low-memory unload.
inline const IntKey kSplashTime{"time_splash_scr", 4};
inline const IntKey kShowFirstOpen{"cf_show_first_open", 0};
inline const IntKey kCountOpenCheckCon{"cf_count_open_checkcon", 10};
inline const IntKey kLevelCheckCon{"cf_lv_checkcon", 50};
inline const IntKey kIsShowRate{"is_show_rate", 0};
inline const TextKey kLevelsShowRate{"mem_lv_showrate", ",6,10,30,35,40,"};
inline const IntKey kUnloadWhenLowMem{"is_unload_when_lowmem", 0};
inline const IntKey kVerDataNoti{"mem_ver_data_noti", 0};
inline const TextKey kMoreGameData{"my_more_game_data_mem", ""};
inline const TextKey kMoreGameButton{"my_more_game_btmore_mem", ""};

}  // namespace sdk_manager_keys
