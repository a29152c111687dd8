#include "game/mob/mob_kinds.hpp"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/assets/content_record.hpp"
#include "engine/core/log.hpp"
#include "tests/support/engine_test.hpp"
#include "tests/support/json_text.hpp"

namespace {

using Battle::FindMobClass;

class MobKindsTest : public testing_support::EngineTest {};

TEST_F(MobKindsTest, AFileFindsItsClassOnTheTableAndOneNamingNoneIsAGroundEnemy) {
  const auto record = [](std::string_view text) {
    return testing_support::contentRecord(text, "mobs/Test.json");
  };
  const Battle::MobClass* ground = FindMobClass(record(R"({"class": "GroundEnemy"})"));
  ASSERT_NE(ground, nullptr);
  EXPECT_EQ(FindMobClass(record("{}")), ground);
  for (const char* name : {"Creeper", "Kong", "Piglet", "Skeleton"}) {
    SCOPED_TRACE(name);
    const Battle::MobClass* found =
        FindMobClass(record(std::string(R"({"class": ")") + name + R"("})"));
    ASSERT_NE(found, nullptr);
    EXPECT_NE(found, ground);
  }
  EXPECT_EQ(FindMobClass(record(R"({"class": "Dragon"})")), nullptr);
  EXPECT_TRUE(engine::Log::contains(
      "content mobs/Test.json: no mob class 'Dragon' (one of GroundEnemy, Creeper, Kong, Piglet "
      "or Skeleton)"));
}

}  // namespace
