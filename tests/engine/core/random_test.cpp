/*
 * Checks the seeded generator behind Random: the bounds of its integer and float ranges, and that
 * a seed fixes the sequence.
 */
#include <gtest/gtest.h>

#include "engine/core/random.hpp"

namespace {

TEST(RandomTest, IntRangeExcludesTheMaximumAndCoversTheRest) {
  engine::Random::seed(42);
  // The values 7, 8 and 9 map to seen[0] to seen[2]; the asserts before the write keep the index
  // in bounds.
  bool seen[3] = {};
  for (int i = 0; i < 1000; ++i) {
    int v = engine::Random::range(7, 10);
    ASSERT_GE(v, 7);
    ASSERT_LT(v, 10);
    seen[v - 7] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
  // An empty or reversed range gives back its first argument.
  EXPECT_EQ(engine::Random::range(5, 5), 5);
  EXPECT_EQ(engine::Random::range(5, 2), 5);
}

TEST(RandomTest, FloatRangeStaysInsideBothEnds) {
  engine::Random::seed(1);
  for (int i = 0; i < 1000; ++i) {
    float v = engine::Random::range(-0.5f, 0.5f);
    ASSERT_GE(v, -0.5f);
    ASSERT_LE(v, 0.5f);
  }
}

TEST(RandomTest, SameSeedSameSequence) {
  engine::Random::seed(99);
  int a[5];
  for (int& v : a) v = engine::Random::range(0, 1000000);
  engine::Random::seed(99);
  // Draws with the same bounds and in the same order as the first pass, so each value can be
  // compared with its partner.
  for (int v : a) EXPECT_EQ(engine::Random::range(0, 1000000), v);
}

}  // namespace
