#include "engine/render/image.hpp"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(ImageTest, PixelsMadeInCodeReadBackAndAWrongSizeIsRefused) {
  const std::vector<std::uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 128};
  const auto image = engine::Image::fromRgba(2, 1, rgba);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->pixel(0, 0).r, 1.0f);
  EXPECT_EQ(image->pixel(1, 0).g, 1.0f);
  EXPECT_NEAR(image->pixel(1, 0).a, 128 / 255.0f, 1e-6);
  EXPECT_FALSE(engine::Image::fromRgba(3, 1, rgba));
  EXPECT_FALSE(engine::Image::fromRgba(0, 0, {}));
}

}  // namespace
