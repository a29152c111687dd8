#include "game/common/singleton.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "tests/support/engine_test.hpp"

namespace {

class Manager : public Battle::Singleton<Manager> {};

using SingletonTest = testing_support::EngineTest;

TEST_F(SingletonTest, ACreatedInstanceRegistersAndALaterOneReplacesIt) {
  Manager& first = scene().create("First").add<Manager>();
  EXPECT_EQ(Manager::Instance(), &first);
  Manager& second = scene().create("Second").add<Manager>();
  EXPECT_EQ(Manager::Instance(), &second);
  // The replaced one going away leaves the newer one registered.
  scene().destroy(first.gameObject());
  step();
  EXPECT_EQ(Manager::Instance(), &second);
}

TEST_F(SingletonTest, TheQuietLookupFindsTheSameAndLogsNothing) {
  EXPECT_EQ(Manager::TryInstance(), nullptr);
  EXPECT_FALSE(engine::Log::contains("Instance doesn't exist"));
  Manager& one = scene().create("One").add<Manager>();
  EXPECT_EQ(Manager::TryInstance(), &one);
  EXPECT_EQ(Manager::Instance(), &one);
}

TEST_F(SingletonTest, WithNoneStoredTheSceneIsSearchedAndWithNoneThereItIsLogged) {
  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_TRUE(engine::Log::contains("Instance doesn't exist"));

  // Built inactive: it has not registered itself, so the lookup finds it once active.
  engine::GameObject& o = scene().create("Late", nullptr, false);
  Manager& late = o.add<Manager>();
  EXPECT_EQ(Manager::Instance(), nullptr);
  o.setActive(true);
  EXPECT_EQ(Manager::Instance(), &late);

  // The stored one goes: the lookup falls back on the one still in the scene.
  Manager& other = scene().create("Other").add<Manager>();
  ASSERT_EQ(Manager::Instance(), &other);
  scene().destroy(other.gameObject());
  EXPECT_EQ(Manager::Instance(), &late);

  scene().destroy(o);
  step();
  EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST_F(SingletonTest, EachTestStartsWithNoInstance) {
  // A manager of the test before is gone with its engine.
  EXPECT_EQ(Manager::Instance(), nullptr);
  Manager& made = scene().create("Made").add<Manager>();
  EXPECT_EQ(Manager::Instance(), &made);
}

}  // namespace
