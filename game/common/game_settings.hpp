#pragma once

#include "sdk/core/prefs/prefs_key.hpp"

namespace Battle {

// The player's sound settings, declared once: 1 on, -1 off (toggled by negation). The game
// manager's MusicSetting and SoundSetting read and write them; the audio manager plays by
// them.
inline const rodove::sdk::PrefsKey<int> kMusicSetting{"bt_music_setting", 1};
inline const rodove::sdk::PrefsKey<int> kSoundSetting{"bt_sound_setting", 1};

}  // namespace Battle
