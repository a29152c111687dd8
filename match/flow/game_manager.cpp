#include "match/flow/game_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/storage/key_value_store.hpp"
#include "match/flow/character_match_info.hpp"

namespace Battle {
namespace {

const std::string kKeyMusic = "bt_music_setting";
const std::string kKeySound = "bt_sound_setting";
// Shared with the SDK's vibration switch.
const std::string kKeyVibrate = "key_config_vibrate";
constexpr int kOn = 1;

engine::KeyValueStore& store() {
  return engine::KeyValueStore::instance();
}

}  // namespace

int GameManager::MusicSetting() {
  return store().getInt(kKeyMusic, kOn);
}
void GameManager::MusicSetting(int value) {
  store().setInt(kKeyMusic, value);
}

int GameManager::SoundSetting() {
  return store().getInt(kKeySound, kOn);
}
void GameManager::SoundSetting(int value) {
  store().setInt(kKeySound, value);
}

int GameManager::VibrateSetting() {
  return store().getInt(kKeyVibrate, kOn);
}
void GameManager::VibrateSetting(int value) {
  store().setInt(kKeyVibrate, value);
}

void GameManager::OnPlayerDead() {
  engine::logInfo("match: the player is out of lives");
}

void GameManager::UpdateScoreBoard(const CharacterMatchInfo& /*info*/) {}

}  // namespace Battle
