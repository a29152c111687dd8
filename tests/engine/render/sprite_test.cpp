#include "engine/render/sprite.hpp"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(SpriteTest, AWholeSpriteCoversItsImageWithThePivotGiven) {
  const std::vector<std::uint8_t> rgba(3 * 2 * 4, 0xff);
  const auto image = engine::Image::fromRgba(3, 2, rgba);
  ASSERT_TRUE(image);
  const auto sprite = engine::Sprite::whole(image, {0.0f, 0.0f});
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->image, image);
  EXPECT_EQ(sprite->x, 0);
  EXPECT_EQ(sprite->y, 0);
  EXPECT_EQ(sprite->width, 3);
  EXPECT_EQ(sprite->height, 2);
  EXPECT_EQ(sprite->pivot, glm::vec2(0.0f, 0.0f));
  EXPECT_FALSE(engine::Sprite::whole(nullptr, {0.0f, 0.0f}));
}

}  // namespace
