#include "match/flow/game_manager.hpp"

#include "engine/core/log.hpp"
#include "match/flow/character_match_info.hpp"
#include "sdk/core/prefs_key.hpp"

namespace Battle {
namespace {

using rodove::sdk::PrefsKey;

// 1 on, -1 off (toggled by negation).
const PrefsKey<int> kMusic{"bt_music_setting", 1};
const PrefsKey<int> kSound{"bt_sound_setting", 1};
// 1 on, 0 off. The SDK's vibration switch reads the same key; the registry holds every
// declaration of it to this kind and default.
const PrefsKey<int> kVibrate{"key_config_vibrate", 1};

}  // namespace

int GameManager::MusicSetting() {
  return kMusic.get();
}
void GameManager::MusicSetting(int value) {
  kMusic.set(value);
}

int GameManager::SoundSetting() {
  return kSound.get();
}
void GameManager::SoundSetting(int value) {
  kSound.set(value);
}

int GameManager::VibrateSetting() {
  return kVibrate.get();
}
void GameManager::VibrateSetting(int value) {
  kVibrate.set(value);
}

void GameManager::OnPlayerDead() {
  engine::logInfo("match: the player is out of lives");
}

void GameManager::UpdateScoreBoard(const CharacterMatchInfo& /*info*/) {}

}  // namespace Battle
