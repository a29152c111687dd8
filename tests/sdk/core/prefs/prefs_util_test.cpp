#include "sdk/core/prefs/prefs_util.hpp"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/key_value_store.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using rodove::sdk::PrefsUtil;
using testing_support::EngineTest;

struct IntSetting {
  const char* name;
  const char* key;
  int defaultValue;
  std::function<int()> get;
  std::function<void(int)> set;
};

const std::vector<IntSetting>& intSettings() {
  static const std::vector<IntSetting> settings = {
      {"countShowTutorial", "count_show_tutorial", 0, [] { return PrefsUtil::countShowTutorial(); },
       [](int v) { PrefsUtil::countShowTutorial(v); }},
      {"isShowRate", "is_show_rate", 0, [] { return PrefsUtil::isShowRate(); },
       [](int v) { PrefsUtil::isShowRate(v); }},
      {"SoundFxSetting", "SoundFxSetting", 1, [] { return PrefsUtil::SoundFxSetting(); },
       [](int v) { PrefsUtil::SoundFxSetting(v); }},
      {"MusicSetting", "MusicSetting", 1, [] { return PrefsUtil::MusicSetting(); },
       [](int v) { PrefsUtil::MusicSetting(v); }},
      {"showAdBeforeLevel", "bt_show_before_level", 0,
       [] { return PrefsUtil::showAdBeforeLevel(); },
       [](int v) { PrefsUtil::showAdBeforeLevel(v); }},
      {"showAdAfterLevel", "bt_show_after_level", 0, [] { return PrefsUtil::showAdAfterLevel(); },
       [](int v) { PrefsUtil::showAdAfterLevel(v); }},
  };
  return settings;
}

class PrefsUtilTest : public EngineTest {
 protected:
  static engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }
};

TEST_F(PrefsUtilTest, SettingsReadTheirDefaultsOnAFreshInstall) {
  for (const IntSetting& s : intSettings()) {
    EXPECT_EQ(s.get(), s.defaultValue) << s.name;
    EXPECT_FALSE(store().hasKey(s.key)) << s.name;
  }
  EXPECT_EQ(PrefsUtil::Yesterday(), "");
}

TEST_F(PrefsUtilTest, SettingsLiveUnderTheirKeysAcrossARestart) {
  int value = 40;
  for (const IntSetting& s : intSettings()) s.set(++value);
  PrefsUtil::Yesterday("2026-01-01");
  restartEngine();
  value = 40;
  for (const IntSetting& s : intSettings()) {
    ++value;
    EXPECT_EQ(store().getInt(s.key, -1), value) << s.name;
    EXPECT_EQ(s.get(), value) << s.name;
  }
  EXPECT_EQ(store().getString("bt_yesterday", "unset"), "2026-01-01");
  EXPECT_EQ(PrefsUtil::Yesterday(), "2026-01-01");
}

TEST_F(PrefsUtilTest, SettingsReadWhatOthersStoredUnderTheirKeys) {
  for (const IntSetting& s : intSettings()) {
    store().setInt(s.key, -7);
    EXPECT_EQ(s.get(), -7) << s.name;
  }
  store().setString("bt_yesterday", "12/31/2025");
  EXPECT_EQ(PrefsUtil::Yesterday(), "12/31/2025");
}

}  // namespace
