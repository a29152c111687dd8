#include "match/flow/game_manager.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/character/character_match_info.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using Battle::GameManager;

using GameManagerTest = testing_support::EngineTest;

TEST_F(GameManagerTest, SettingsStartOnAndAreKeptUnderTheirKeys) {
  // Nothing is stored yet, so these are the defaults.
  EXPECT_EQ(GameManager::MusicSetting(), 1);
  EXPECT_EQ(GameManager::SoundSetting(), 1);
  EXPECT_EQ(GameManager::VibrateSetting(), 1);
  GameManager::MusicSetting(-1);
  GameManager::SoundSetting(-1);
  GameManager::VibrateSetting(0);
  auto& store = engine::KeyValueStore::instance();
  EXPECT_EQ(store.getInt("bt_music_setting"), -1);
  EXPECT_EQ(store.getInt("bt_sound_setting"), -1);
  EXPECT_EQ(store.getInt("key_config_vibrate"), 0);
  // Reading after a restart proves that the values come from storage and not from memory. The key
  // names are checked as well, since renaming one would lose the settings players have saved.
  restartEngine();
  EXPECT_EQ(GameManager::MusicSetting(), -1);
  EXPECT_EQ(GameManager::SoundSetting(), -1);
  EXPECT_EQ(GameManager::VibrateSetting(), 0);
}

// A fight without screens (fighter tests, benchmarks) scores its kills with no board to show
// them on: that is no error.
TEST_F(GameManagerTest, AScoreWithoutTheScreensIsNoError) {
  GameManager& game = scene().create("GameManager").add<GameManager>();
  // Messages from the setup are dropped, so the check sees only what the score update logs.
  engine::Log::clear();
  Battle::CharacterMatchInfo info;
  info.score = 100;
  game.UpdateScoreBoard(info);
  EXPECT_FALSE(engine::Log::contains("Instance doesn't exist"));
}

}  // namespace
