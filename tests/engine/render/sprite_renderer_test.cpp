#include "engine/render/sprite_renderer.hpp"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/image.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/screen.hpp"
#include "tests/support/engine_test.hpp"
#include "tests/support/tiny_png.hpp"

namespace {

class SpriteRendererTest : public testing_support::EngineTest {};

TEST_F(SpriteRendererTest, ASpriteIsDrawnAtItsObjectOnlyWithAnImage) {
  engine::Screen::setSize(1920, 1080);
  scene().create("camera").add<engine::Camera>().size = 5.0f;
  engine::GameObject& sign = scene().create("sign");
  sign.setLocalPosition({1.0f, 0.0f, 0.0f});
  auto& renderer = sign.add<engine::SpriteRenderer>();
  renderer.size = {2.0f, 1.0f};
  renderer.color = engine::Color::hex(0x336699);

  auto images = [] {
    int count = 0;
    for (const auto& c : engine::RenderService::current()->lastFrame().commands) {
      if (c.kind == engine::DrawCommand::Kind::Image) ++count;
    }
    return count;
  };
  step();
  EXPECT_EQ(images(), 0);

  renderer.sprite = engine::Image::decode(testing_support::kTwoPixelPng);
  step();
  ASSERT_EQ(images(), 1);
  for (const auto& c : engine::RenderService::current()->lastFrame().commands) {
    if (c.kind != engine::DrawCommand::Kind::Image) continue;
    EXPECT_EQ(c.image, renderer.sprite);
    EXPECT_EQ(c.paint.color, engine::Color::hex(0x336699));
    // 108 px a unit: the object 1 unit right of the centre, 2 x 1 units wide.
    float left = c.points[0].x;
    float right = c.points[0].x;
    for (const glm::vec2& p : c.points) {
      left = std::min(left, p.x);
      right = std::max(right, p.x);
    }
    EXPECT_NEAR(left, 960.0f, 0.5f);
    EXPECT_NEAR(right, 960.0f + 216.0f, 0.5f);
  }
}

}  // namespace
