#include "sdk/core/game_helper.hpp"

#include <gtest/gtest.h>

#include "tests/support/engine_test.hpp"

namespace {

using rodove::sdk::GameHelper;
using testing_support::EngineTest;

class GameHelperTest : public EngineTest {};

TEST_F(GameHelperTest, RealTimeIsTheLocalWallTimeInMilliseconds) {
  struct Case {
    int offsetMinutes;
    std::int64_t expected;
  };
  for (const Case& c : {Case{0, kStartUtcMs}, Case{420, kStartUtcMs + 420 * 60000LL},
                        Case{-300, kStartUtcMs - 300 * 60000LL}}) {
    clock().setOffsetMinutes(c.offsetMinutes);
    EXPECT_EQ(GameHelper::CurrentTimeMilisReal(), c.expected) << c.offsetMinutes;
  }
}

}  // namespace
