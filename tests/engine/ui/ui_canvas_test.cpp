/*
 * Checks how a canvas turns the real screen size into a scale, and how that scale moves and
 * resizes a widget laid out in 1920 x 1080 reference pixels. One test walks a table of screens;
 * the other changes the screen under a fixed layout. The new size must show at once, as no frame
 * is stepped between setting it and reading the result.
 */
#include <gtest/gtest.h>

#include "engine/render/screen.hpp"
#include "engine/ui/ui_canvas.hpp"
#include "engine/ui/ui_rect.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using testing_support::EngineTest;

class UiCanvasTest : public EngineTest {};

struct ScaleCase {
  int screenWidth;
  int screenHeight;
  // 0 follows the width ratio and 1 the height ratio; 0.5 on 3840 x 1080 gives the square root of
  // 2 x 1.
  float match;
  float scale;
};

TEST_F(UiCanvasTest, ScaleFollowsWidthHeightOrABlendOfBoth) {
  const ScaleCase cases[] = {
      {1920, 1080, 1.0f, 1.0f},               // the reference screen itself
      {1280, 720, 1.0f, 2.0f / 3.0f},         // same shape, smaller: both ratios agree
      {1280, 720, 0.0f, 2.0f / 3.0f},         //
      {2048, 1536, 1.0f, 1536.0f / 1080.0f},  // a 4:3 tablet by height
      {2048, 1536, 0.0f, 2048.0f / 1920.0f},  // the same tablet by width
      {3840, 1080, 0.5f, 1.41421356f},        // twice as wide, as high: geometric blend
      {2400, 1080, 1.0f, 1.0f},               // a long phone by height keeps the size
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.screenWidth << "x" << c.screenHeight << " match " << c.match);
    engine::Screen::setSize(c.screenWidth, c.screenHeight);
    auto& canvas = scene().create("canvas").add<engine::UiCanvas>();
    canvas.match = c.match;
    EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-4);
    // The size is in reference units: 2048 x 1536 matched by height is 1440 x 1080.
    EXPECT_NEAR(canvas.size().x, c.screenWidth / c.scale, 0.01);
    EXPECT_NEAR(canvas.size().y, c.screenHeight / c.scale, 0.01);
  }
}

TEST_F(UiCanvasTest, AWidgetKeepsItsPlaceInReferencePixelsOnAnyScreen) {
  auto& canvasObject = scene().create("canvas");
  canvasObject.add<engine::UiCanvas>().match = 1.0f;
  auto& button = scene().create("button", &canvasObject.transform());
  auto& rect = button.add<engine::UiRect>();
  rect.anchorLow = rect.anchorHigh = {1.0f, 0.0f};  // bottom-right corner
  rect.pivot = {1.0f, 0.0f};
  rect.size = {200.0f, 100.0f};
  rect.setOffset({-40.0f, 40.0f});

  engine::Screen::setSize(1920, 1080);
  // The right edge is at 1920 - 40 = 1880, so the left one is at 1880 - 200 = 1680; half the
  // screen halves all four numbers.
  EXPECT_EQ(rect.screenRect(), (engine::ScreenRect{1680, 40, 200, 100}));
  engine::Screen::setSize(960, 540);
  EXPECT_EQ(rect.screenRect(), (engine::ScreenRect{840, 20, 100, 50}));
}

}  // namespace
