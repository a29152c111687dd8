#include "sdk/core/prefs/prefs_key.hpp"

#include <string>

#include <gtest/gtest.h>

#include "engine/storage/key_value_store.hpp"
#include "sdk/core/prefs/prefs_registry.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using rodove::sdk::PrefsKey;
using rodove::sdk::PrefsKeyFamily;
using rodove::sdk::PrefsKind;
using rodove::sdk::PrefsRegistry;
using testing_support::EngineTest;

// Keys of this test only, so they clash with nothing of the program's.
const PrefsKey<int> kCount{"test_prefs_count", 7};
const PrefsKey<float> kRatio{"test_prefs_ratio", 0.5f};
const PrefsKey<std::string> kLabel{"test_prefs_label", "none"};
const PrefsKeyFamily<int> kScore{"test_prefs_score_", 3};

class PrefsKeyTest : public EngineTest {
 protected:
  static engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }
};

TEST_F(PrefsKeyTest, ReadsTheDefaultUntilAValueIsStoredUnderItsKey) {
  EXPECT_EQ(kCount.get(), 7);
  EXPECT_FLOAT_EQ(kRatio.get(), 0.5f);
  EXPECT_EQ(kLabel.get(), "none");
  EXPECT_EQ(kScore.at("gold").get(), 3);
  EXPECT_FALSE(kCount.has());
  EXPECT_FALSE(kCount.stored().has_value());

  kCount.set(0);
  kRatio.set(2.25f);
  kLabel.set("");
  kScore.at("gold").set(-4);
  restartEngine();
  EXPECT_EQ(store().getInt("test_prefs_count", 99), 0);
  EXPECT_EQ(store().getInt("test_prefs_score_gold", 99), -4);
  EXPECT_EQ(kCount.get(), 0);
  EXPECT_FLOAT_EQ(kRatio.get(), 2.25f);
  EXPECT_EQ(kLabel.get(), "");
  EXPECT_EQ(kScore.at("gold").get(), -4);
  EXPECT_EQ(kScore.at("gem").get(), 3);
}

TEST_F(PrefsKeyTest, StoredTellsAValueOfItsKindFromNothingOrAnotherKind) {
  struct Case {
    const char* name;
    void (*put)();
    bool intThere;
    bool labelThere;
  };
  const Case cases[] = {
      {"nothing", [] {}, false, false},
      {"zero and empty text",
       [] {
         kCount.set(0);
         kLabel.set("");
       },
       true, true},
      {"other values",
       [] {
         kCount.set(1);
         kLabel.set("\x01");
       },
       true, true},
      {"other kinds",
       [] {
         engine::KeyValueStore::instance().setString("test_prefs_count", "12");
         engine::KeyValueStore::instance().setInt("test_prefs_label", 5);
       },
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store().deleteAll();
    c.put();
    EXPECT_EQ(kCount.stored().has_value(), c.intThere);
    EXPECT_EQ(kLabel.stored().has_value(), c.labelThere);
    if (c.intThere) {
      EXPECT_EQ(*kCount.stored(), kCount.get());
    }
    if (c.labelThere) {
      EXPECT_EQ(*kLabel.stored(), kLabel.get());
    }
  }
}

TEST(PrefsRegistryTest, EveryDeclarationIsRegisteredWithItsKindAndDefault) {
  const auto* count = PrefsRegistry::find("test_prefs_count");
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->kind, PrefsKind::Int);
  EXPECT_EQ(count->defaultText, "7");
  const auto* label = PrefsRegistry::find("test_prefs_label");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->kind, PrefsKind::String);
  EXPECT_EQ(label->defaultText, "\"none\"");
  // A family answers for every key made from it.
  const auto* score = PrefsRegistry::find("test_prefs_score_gold");
  ASSERT_NE(score, nullptr);
  EXPECT_TRUE(score->family);
  EXPECT_EQ(score->key, "test_prefs_score_");
  EXPECT_EQ(PrefsRegistry::find("test_prefs_never_declared"), nullptr);
  // The SDK's own keys are there too.
  const auto* level = PrefsRegistry::find("game_res_lv_cm");
  ASSERT_NE(level, nullptr);
  EXPECT_FALSE(level->family);
  EXPECT_EQ(level->defaultText, "1");
}

TEST(PrefsRegistryTest, ADeclarationThatClashesIsRefusedAndTheSameOneAgainIsNot) {
  using Entry = PrefsRegistry::Entry;
  EXPECT_TRUE(PrefsRegistry::declare(Entry{"test_prefs_twice", PrefsKind::Int, "2", false}));
  EXPECT_TRUE(PrefsRegistry::declare(Entry{"test_prefs_twice", PrefsKind::Int, "2", false}));
  const std::size_t before = PrefsRegistry::conflicts().size();
  EXPECT_FALSE(PrefsRegistry::declare(Entry{"test_prefs_twice", PrefsKind::Float, "2", false}));
  EXPECT_FALSE(PrefsRegistry::declare(Entry{"test_prefs_twice", PrefsKind::Int, "3", false}));
  const auto conflicts = PrefsRegistry::conflicts();
  ASSERT_EQ(conflicts.size(), before + 2);
  EXPECT_NE(conflicts.back().find("test_prefs_twice"), std::string::npos);
  EXPECT_EQ(PrefsRegistry::find("test_prefs_twice")->kind, PrefsKind::Int);
}

}  // namespace

namespace {

// Every SDK key this program declares, each once (the clashes above are this test's own).
TEST(PrefsRegistryTest, NoKeyOfTheSdkClashesWithAnother) {
  for (const std::string& line : rodove::sdk::PrefsRegistry::conflicts()) {
    if (line.find("\"test_prefs_") == std::string::npos) ADD_FAILURE() << line;
  }
  EXPECT_GT(rodove::sdk::PrefsRegistry::entries().size(), 10u);
}

}  // namespace
