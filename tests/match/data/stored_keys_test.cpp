// The game's stored keys as the program declares them: each one once, of one kind, with the
// default its owner reads.
#include <string>

#include <gtest/gtest.h>

#include "sdk/core/prefs/prefs_registry.hpp"

namespace {

using rodove::sdk::PrefsKind;
using rodove::sdk::PrefsRegistry;

TEST(StoredKeysTest, NoKeyIsDeclaredTwiceWithAnotherKindOrDefault) {
  const auto conflicts = PrefsRegistry::conflicts();
  // Each conflict is reported as a failure of its own and the loop goes on, so one run names them
  // all.
  for (const std::string& line : conflicts) ADD_FAILURE() << line;
  EXPECT_TRUE(conflicts.empty());
}

TEST(StoredKeysTest, TheGameAndTheSdkKeysAreDeclaredWithTheirKindsAndDefaults) {
  struct Case {
    const char* key;
    PrefsKind kind;
    const char* defaultText;
  };
  // Defaults are compared as text. A string default carries its own quotes, so "YOU" is five
  // characters long, while an int default is bare digits.
  const Case cases[] = {
      {"bt_user_data", PrefsKind::String, "\"\""},
      {"bt_username", PrefsKind::String, "\"YOU\""},
      {"battle_level_select", PrefsKind::Int, "1"},
      {"lv_boss_select", PrefsKind::Int, "1"},
      {"lv_boss", PrefsKind::Int, "1"},
      {"bt_current_skin", PrefsKind::String, "\"Base\""},
      {"bt_music_setting", PrefsKind::Int, "1"},
      {"bt_sound_setting", PrefsKind::Int, "1"},
      {"key_config_vibrate", PrefsKind::Int, "1"},
      {"game_res_gold", PrefsKind::Int, "0"},
      {"game_res_lv_normal", PrefsKind::Int, "1"},
      {"game_res_lv_cm", PrefsKind::Int, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const PrefsRegistry::Entry* entry = PrefsRegistry::find(c.key);
    // An undeclared key is found as null. The assertion ends the whole test there, so the keys
    // after it in the table go unchecked until it is declared.
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->kind, c.kind);
    EXPECT_EQ(entry->defaultText, c.defaultText);
  }
}

}  // namespace
