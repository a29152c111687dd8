/*
 * Runs a small canvas through whole engine frames and checks what comes out: clicks from injected
 * pointer input, draw commands in the last rendered frame, and the placement of a safe-area
 * rectangle. Each test builds its own objects under a canvas, and nothing injected or changed
 * counts until step() runs a frame. The fixture fixes the screen size, on which the pointer
 * positions and expected rectangles rest.
 */
#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_canvas.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_rect.hpp"
#include "engine/ui/ui_safe_area.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using testing_support::EngineTest;

class UiServiceTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::setSize(1920, 1080);
  }
};

TEST_F(UiServiceTest, AnInjectedTapClicksTheButtonAtTheStartOfTheNextFrame) {
  auto& canvasObject = scene().create("ui");
  canvasObject.add<engine::UiCanvas>();
  auto& buttonObject = scene().create("play", &canvasObject.transform());
  auto& rect = buttonObject.add<engine::UiRect>();
  // With the screen centre at (960, 540) the button covers x 810 to 1110 and y 480 to 600, so the
  // tap at (1000, 560) is inside and the one at (100, 100) is not.
  rect.size = {300, 120};  // centred on the screen
  buttonObject.add<engine::UiImage>();
  int clicks = 0;
  buttonObject.add<engine::UiButton>().clicked.subscribe([&] { ++clicks; });

  engine::Input::injectPointerDown({960, 540});
  step();
  EXPECT_EQ(clicks, 0);
  engine::Input::injectPointerUp({960, 540});
  step();
  EXPECT_EQ(clicks, 1);
  // Down and up within one frame still click.
  engine::Input::injectPointerDown({1000, 560});
  engine::Input::injectPointerUp({1000, 560});
  step();
  EXPECT_EQ(clicks, 2);
  // Outside the button.
  engine::Input::injectPointerDown({100, 100});
  engine::Input::injectPointerUp({100, 100});
  step();
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiServiceTest, CanvasesDrawOverTheWorldOnTheirSortOrderLayer) {
  auto& canvasObject = scene().create("ui");
  canvasObject.add<engine::UiCanvas>().sortOrder = 7;
  auto& panel = scene().create("panel", &canvasObject.transform());
  panel.add<engine::UiRect>().fillParent();
  panel.add<engine::UiImage>().setColor(engine::Color::hex(0x336699));
  step();
  auto* render = engine::RenderService::current();
  ASSERT_NE(render, nullptr);
  ASSERT_FALSE(render->lastFrame().commands.empty());
  // The panel is expected as the last command, since what is drawn last lies on top of the world.
  const auto& last = render->lastFrame().commands.back();
  EXPECT_EQ(last.paint.space, engine::DrawSpace::Screen);
  EXPECT_EQ(last.paint.layer, 7);
  EXPECT_EQ(last.paint.color, engine::Color::hex(0x336699));
}

TEST_F(UiServiceTest, ASafeAreaRectFollowsTheScreensSafeArea) {
  auto& canvasObject = scene().create("ui");
  canvasObject.add<engine::UiCanvas>();
  auto& safe = scene().create("safe", &canvasObject.transform());
  auto& rect = safe.add<engine::UiRect>();
  safe.add<engine::UiSafeArea>();
  // No frame has run yet: with no safe area set, the rectangle already covers the whole screen.
  EXPECT_EQ(rect.screenRect(), (engine::ScreenRect{0, 0, 1920, 1080}));
  engine::Screen::setSafeArea({80, 0, 1760, 1040});  // a notch on each side, a bar on top
  step();
  const engine::ScreenRect placed = rect.screenRect();
  EXPECT_NEAR(placed.x, 80.0f, 1e-3f);
  EXPECT_NEAR(placed.y, 0.0f, 1e-3f);
  EXPECT_NEAR(placed.width, 1760.0f, 1e-3f);
  EXPECT_NEAR(placed.height, 1040.0f, 1e-3f);
}

}  // namespace
