#include "sdk/core/prefs/prefs_base.hpp"

#include <gtest/gtest.h>

#include "engine/storage/key_value_store.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using rodove::sdk::PrefsBase;
using testing_support::EngineTest;

class PrefsBaseTest : public EngineTest {};

TEST_F(PrefsBaseTest, OneInstanceUsesKeysAsGiven) {
  PrefsBase& prefs = PrefsBase::Instance();
  EXPECT_EQ(&PrefsBase::Instance(), &prefs);
  EXPECT_TRUE(prefs.checkHas);
  EXPECT_EQ(prefs.getKey("mem_name_player"), "mem_name_player");
}

TEST_F(PrefsBaseTest, MissingKeysGiveTheCallersDefault) {
  PrefsBase& prefs = PrefsBase::Instance();
  EXPECT_EQ(prefs.getInt("absent", 42), 42);
  EXPECT_FLOAT_EQ(prefs.getFloat("absent", 2.5f), 2.5f);
  EXPECT_EQ(prefs.getString("absent", "none"), "none");
  EXPECT_FALSE(prefs.HasKey("absent"));
}

TEST_F(PrefsBaseTest, ValuesPassStraightThroughToTheStoreAndSurviveARestart) {
  PrefsBase::Instance().setInt("an_int", -12);
  PrefsBase::Instance().setFloat("a_float", 0.25f);
  PrefsBase::Instance().setString("a_text", "héllo; \"quoted\"");
  EXPECT_EQ(engine::KeyValueStore::instance().getInt("an_int", 0), -12);
  restartEngine();
  PrefsBase& prefs = PrefsBase::Instance();
  EXPECT_TRUE(prefs.HasKey("an_int"));
  EXPECT_EQ(prefs.getInt("an_int", 0), -12);
  EXPECT_FLOAT_EQ(prefs.getFloat("a_float", 0.0f), 0.25f);
  EXPECT_EQ(prefs.getString("a_text", ""), "héllo; \"quoted\"");
}

}  // namespace
