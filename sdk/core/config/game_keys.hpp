#pragma once

#include <string>

#include "sdk/core/app_config.hpp"
#include "sdk/core/prefs/prefs_key.hpp"

namespace rodove::sdk {

// The game and service keys that remote configuration stores for others to read, as far as
// no reader declares them; the defaults are what their readers use while a key is absent.
struct GameKeys {
  // The tracking-permission gate: remote values apply only while it is at least 1 (the gate
  // reads an absent key as 2; the permission request stores -1).
  inline static const PrefsKey<int> kRequestIdfa{"lv_show_request_idfa", 0};
  static constexpr int kRequestIdfaGateDefault = 2;
  inline static const PrefsKey<int> kVerOsShowIdfa{"cf_ver_os_show_idfa", 0};
  inline static const PrefsKey<int> kVerGameShowIdfa{"cf_ver_game_show_idfa", 0};
  inline static const PrefsKey<int> kTrathaiXadu{"cf_trathai_xadu", 0};
  // In-world billboards.
  inline static const PrefsKey<int> kAdcanvasCmp{"cf_adcanvas_CMP", 0};
  inline static const PrefsKey<int> kAdcanvasEnable{"cf_adcanvas_enable", 1};
  inline static const PrefsKey<int> kAdcanvasAlshow{"cf_adcanvas_alshow", 1};
  inline static const PrefsKey<int> kAdcanvasClick{"cf_adcanvas_click", 255};
  // The default billboard images, "img;link#img;link".
  inline static const PrefsKey<std::string> kAdcanvasDefault{"adcanvas_v1_6x5", ""};
  // Provider kinds in rotation order, and the video pattern.
  inline static const PrefsKey<std::string> kListAdcanvas{"cf_list_adcanvas", "0,1,0"};
  inline static const PrefsKey<std::string> kAdcanvasVideo{"cf_adcanvas_video", "0,1"};
  // Audio ads; the delta time is in seconds.
  inline static const PrefsKey<int> kAdaudioEnable{"cf_adaudio_enable", 1};
  inline static const PrefsKey<int> kAdaudioCmp{"cf_adaudio_CMP", 0};
  inline static const PrefsKey<int> kAdaudioDeltatime{"cf_adaudio_deltatime", 75};
  inline static const PrefsKey<int> kAdaudioCofull{"cf_adaudio_cofull", 3};
  // The event log's switch and base URL.
  inline static const PrefsKey<int> kFlagLog{"mem_flag_log", 1};
  inline static const PrefsKey<std::string> kUrlLog{"mem_url_log", AppConfig::urlLogEvent};
  // Game keys read by no part of this system.
  inline static const PrefsKey<int> kGameMode{"cf_game_mode", 0};
  inline static const PrefsKey<int> kTypeGameLose{"cf_type_game_lose", 0};
};

}  // namespace rodove::sdk
