#include <string>

#include <gtest/gtest.h>

#include "sdk/core/du_viviriv.hpp"
#include "sdk/core/platform/game_helper.hpp"
#include "sdk/core/prefs/prefs_base.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using rodove::sdk::DUViviriv;
using rodove::sdk::GameHelper;
using rodove::sdk::PrefsBase;

constexpr std::int64_t kDayMs = 86400000;

class PromoClickTest : public testing_support::EngineTest {
 protected:
  // The clicks as the hub finds them when it is created.
  std::string afterStart(const std::string& clicks) {
    PrefsBase::Instance().setString("mem_game_promo_click", clicks);
    scene().create("DUViviriv").add<DUViviriv>();
    return PrefsBase::Instance().getString("mem_game_promo_click", "<none>");
  }
};

TEST_F(PromoClickTest, ClicksOlderThanADayAreDroppedWhenTheHubIsCreated) {
  const std::int64_t now = GameHelper::CurrentTimeMilisReal();
  const std::string fresh = "com.zelko.a," + std::to_string(now - kDayMs);
  const std::string old = "com.zelko.b," + std::to_string(now - kDayMs - 1);
  const std::string recent = "com.zelko.c," + std::to_string(now - 1000);
  EXPECT_EQ(afterStart(";" + fresh + ";" + old + ";" + recent), fresh + ";" + recent);
}

TEST_F(PromoClickTest, WithoutAnExpiredClickNothingIsWritten) {
  const std::int64_t now = GameHelper::CurrentTimeMilisReal();
  // Entries of another shape go only along with an expired one.
  const std::string clicks = ";com.zelko.a," + std::to_string(now) + ";broken;x,1,2";
  EXPECT_EQ(afterStart(clicks), clicks);
  restartEngine();
  const std::string old = "com.zelko.b," + std::to_string(now - 2 * kDayMs);
  EXPECT_EQ(afterStart(clicks + ";" + old), "com.zelko.a," + std::to_string(now));
}

}  // namespace
