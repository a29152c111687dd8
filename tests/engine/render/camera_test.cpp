#include "engine/render/camera.hpp"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/scene.hpp"
#include "engine/render/screen.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using testing_support::EngineTest;

class CameraTest : public EngineTest {
 protected:
  engine::Camera& makeCamera(const char* name, glm::vec2 at, float size) {
    engine::GameObject& o = scene().create(name);
    // Placed at z = -10; the conversions under test take and return only x and y.
    o.setLocalPosition({at.x, at.y, -10.0f});
    auto& camera = o.add<engine::Camera>();
    camera.size = size;
    return camera;
  }
};

struct ConversionCase {
  const char* name;
  int screenWidth;
  int screenHeight;
  glm::vec2 cameraAt;
  // Half the height of the view in world units: with 5, the top edge is at y = 5.
  float size;
  glm::vec2 world;
  glm::vec2 screen;  // origin bottom-left, y up
};

TEST_F(CameraTest, ConvertsBetweenWorldAndScreen) {
  // Pixels per unit are the screen height over twice the size: 1080 / 10 = 108. At size 2.6 that
  // is about 207.7, so 1.3 units come to 270 pixels. The 2400-wide screen keeps 108 per unit and
  // only shows more at the sides, with its middle at 1200.
  const ConversionCase cases[] = {
      {"centre maps to the middle", 1920, 1080, {0, 0}, 5, {0, 0}, {960, 540}},
      {"top edge of the view", 1920, 1080, {0, 0}, 5, {0, 5}, {960, 1080}},
      {"bottom-left corner", 1920, 1080, {0, 0}, 5, {-5.0f * 16 / 9, -5}, {0, 0}},
      {"right edge follows the aspect", 1920, 1080, {0, 0}, 5, {5.0f * 16 / 9, 0}, {1920, 540}},
      {"moved camera", 1920, 1080, {10, -2}, 5, {10, -2}, {960, 540}},
      {"zoomed in (size 2.6)", 1920, 1080, {0, 0}, 2.6f, {1.3f, 0}, {960 + 270, 540}},
      {"a taller phone screen", 2400, 1080, {0, 0}, 5, {1, 1}, {1200 + 108, 540 + 108}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Screen::setSize(c.screenWidth, c.screenHeight);
    engine::Camera& camera = makeCamera("cam", c.cameraAt, c.size);
    const glm::vec2 s = camera.worldToScreen(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 1e-2);
    EXPECT_NEAR(s.y, c.screen.y, 1e-2);
    // The way back starts from the expected pixel, not from the computed one, so errors in the two
    // directions can't cancel out.
    const glm::vec2 w = camera.screenToWorld(c.screen);
    EXPECT_NEAR(w.x, c.world.x, 1e-4);
    EXPECT_NEAR(w.y, c.world.y, 1e-4);
    // The camera is destroyed and a frame run before the next case makes its own.
    scene().destroy(camera.gameObject());
    step();
  }
}

TEST_F(CameraTest, AViewLaidOnPartOfTheScreenIsDrawnThere) {
  engine::Screen::setSize(1920, 1080);
  engine::Camera& camera = makeCamera("cam", {0, 0}, 5);
  // The right half, the lower 90 %.
  camera.viewport = {0.5f, 0.1f, 0.5f, 0.9f};
  const glm::vec2 centre = camera.worldToScreen({0, 0});
  EXPECT_NEAR(centre.x, 1440.0f, 1e-2);
  EXPECT_NEAR(centre.y, 108.0f + 486.0f, 1e-2);
  // Its height holds the 10 world units: 972 px.
  EXPECT_NEAR(camera.worldToScreen({0, 5}).y, 1080.0f, 1e-2);
  EXPECT_NEAR(camera.halfWidth(), 5.0f * 960.0f / 972.0f, 1e-4);
  const glm::vec2 back = camera.screenToWorld(centre);
  EXPECT_NEAR(back.x, 0.0f, 1e-4);
  EXPECT_NEAR(back.y, 0.0f, 1e-4);
}

// At size 0 the scale would divide by zero. The result only has to be finite; no particular value
// is promised.
TEST_F(CameraTest, ZeroSizeStaysFinite) {
  engine::Camera& camera = makeCamera("cam", {0, 0}, 0.0f);
  const glm::vec2 w = camera.screenToWorld({0.0f, 0.0f});
  EXPECT_TRUE(std::isfinite(w.x) && std::isfinite(w.y));
}

TEST_F(CameraTest, MainIsTheTaggedEnabledCameraElseTheFirstEnabled) {
  EXPECT_EQ(engine::Camera::main(), nullptr);
  engine::Camera& first = makeCamera("popup camera", {0, 0}, 5);
  engine::Camera& tagged = makeCamera("main camera", {0, 0}, 5);
  // With no tag set, the camera created first wins.
  EXPECT_EQ(engine::Camera::main(), &first);

  // The tag is looked up on each call, so the change counts without a frame in between.
  tagged.gameObject().tag = engine::Camera::kMainTag;
  EXPECT_EQ(engine::Camera::main(), &tagged);

  tagged.setEnabled(false);
  EXPECT_EQ(engine::Camera::main(), &first);
  // A camera that is itself enabled still drops out when its object is inactive.
  first.gameObject().setActive(false);
  EXPECT_EQ(engine::Camera::main(), nullptr);

  // Enabled again so that being destroyed is the only reason to skip it. It must be skipped
  // already before the frame runs, and stay gone afterwards.
  tagged.setEnabled(true);
  scene().destroy(tagged.gameObject());
  EXPECT_EQ(engine::Camera::main(), nullptr);
  step();
  EXPECT_EQ(engine::Camera::main(), nullptr);
}

}  // namespace
