/*
 * Checks the easing curves against a table that holds one known midpoint for each. The same table
 * drives the test of the names, so a new row is covered by both. Progress outside 0 to 1 and names
 * that do not exist are checked separately.
 */
#include "engine/anim/easing.hpp"

#include <string>

#include <gtest/gtest.h>

namespace {

using engine::Ease;

struct EaseCase {
  Ease ease;
  float atHalf;  // the standard formula's value at t = 0.5
};

// Every ease starts at 0 and ends at 1; the middle values are the textbook ones.
const EaseCase kCases[] = {
    {Ease::Linear, 0.5f},       {Ease::InSine, 0.29289322f},   {Ease::OutSine, 0.70710678f},
    {Ease::InOutSine, 0.5f},    {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},   {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuart, 0.5f},   {Ease::InQuint, 0.03125f},     {Ease::OutQuint, 0.96875f},
    {Ease::InOutQuint, 0.5f},   {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
    {Ease::InOutExpo, 0.5f},    {Ease::InCirc, 0.13397460f},   {Ease::OutCirc, 0.86602540f},
    {Ease::InOutCirc, 0.5f},    {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
    {Ease::InOutBack, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
    {Ease::InOutElastic, 0.5f}, {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
    {Ease::InOutBounce, 0.5f},
};

TEST(EasingTest, EveryEaseRunsFromZeroToOneThroughItsMiddleValue) {
  for (const EaseCase& c : kCases) {
    SCOPED_TRACE(std::string(engine::easeName(c.ease)));
    EXPECT_FLOAT_EQ(engine::applyEase(c.ease, 0.0f), 0.0f);
    // The curves share their ends, so the middle is what shows which formula ran, though Linear
    // and the InOut curves share 0.5 there too.
    EXPECT_NEAR(engine::applyEase(c.ease, 0.5f), c.atHalf, 1e-5f);
    EXPECT_FLOAT_EQ(engine::applyEase(c.ease, 1.0f), 1.0f);
  }
}

// Only the progress is clamped, not the result: InBack gives about -0.088 at one half.
TEST(EasingTest, ProgressOutsideTheRangeIsClamped) {
  EXPECT_FLOAT_EQ(engine::applyEase(Ease::OutElastic, -0.5f), 0.0f);
  EXPECT_FLOAT_EQ(engine::applyEase(Ease::InQuart, 3.0f), 1.0f);
}

TEST(EasingTest, NamesReadBackToTheirEase) {
  for (const EaseCase& c : kCases) {
    EXPECT_EQ(engine::easeFromName(engine::easeName(c.ease)), c.ease);
  }
  EXPECT_EQ(engine::easeFromName("OutQuart"), Ease::OutQuart);
  // Names must match in case as well, and an unknown one gives no value instead of falling back to
  // some ease.
  EXPECT_FALSE(engine::easeFromName("outquart").has_value());
  EXPECT_FALSE(engine::easeFromName("").has_value());
}

}  // namespace
