/*
 * Checks that a queued callback turns its delay from seconds into whole milliseconds and notes the
 * engine clock's time when it is constructed.
 */
#include "sdk/ads/ads_cb_pro.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "tests/support/engine_test.hpp"

namespace {

class AdsCBProTest : public testing_support::EngineTest {};

TEST_F(AdsCBProTest, DelayIsTruncatedToWholeMillisecondsAndTheTimeIsTakenNow) {
  struct Case {
    float seconds;
    std::int64_t ms;
  };
  // Fractions are cut towards zero, so 1.9999 seconds give 1999 and 0.0005 gives 0. NaN counts as
  // no delay, and values beyond the 64-bit range stop at its ends.
  const Case cases[] = {
      {0.0f, 0},
      {0.0005f, 0},
      {0.001f, 1},
      {0.1f, 100},
      {1.9999f, 1999},
      {2.0f, 2000},
      {-0.5f, -500},
      {std::nanf(""), 0},
      {std::numeric_limits<float>::infinity(), std::numeric_limits<std::int64_t>::max()},
      {-1e30f, std::numeric_limits<std::int64_t>::min()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    AdsCBPro item([] {}, c.seconds);
    EXPECT_EQ(item.timeDelay, c.ms);
    EXPECT_EQ(item.tAddCb, clock().utcMilliseconds());
    EXPECT_TRUE(static_cast<bool>(item.cb));
  }
  clock().advance(1234);
  // An empty action is accepted too, and the stored time follows the advanced clock.
  EXPECT_EQ(AdsCBPro(nullptr, 1.0f).tAddCb, kStartUtcMs + 1234);
}

}  // namespace
