#include "sdk/core/ui/canvas_property_overrider.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/ui_canvas.hpp"
#include "engine/ui/ui_rect.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using rodove::sdk::CanvasPropertyOverrider;

class CanvasPropertyOverriderTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::setSize(1920, 1080);
    // A notch of 80 px at the top.
    engine::Screen::setSafeArea({0.0f, 0.0f, 1920.0f, 1000.0f});
    scene().create("ui").add<engine::UiCanvas>();
  }

  engine::UiRect& content(bool isSafeCanvas) {
    engine::GameObject& object = scene().create("Content", &scene().find("ui")->transform(), false);
    auto& rect = object.add<engine::UiRect>();
    rect.fillParent();
    object.add<CanvasPropertyOverrider>().isSafeCanvas = isSafeCanvas;
    object.setActive(true);
    return rect;
  }
};

TEST_F(CanvasPropertyOverriderTest, TheContentEndsAtTheBottomOfTheNotch) {
  const engine::UiRect& safe = content(true);
  EXPECT_FLOAT_EQ(safe.anchorHigh.x, 1.0f);
  EXPECT_FLOAT_EQ(safe.anchorHigh.y, 1000.0f / 1080.0f);
  EXPECT_NEAR(safe.screenRect().height, 1000.0f, 0.01f);

  const engine::UiRect& plain = content(false);
  EXPECT_FLOAT_EQ(plain.anchorHigh.y, 1.0f);
}

TEST_F(CanvasPropertyOverriderTest, OnAPhoneThatCannotAnswerTheNavigationBarStaysUnknown) {
  CanvasPropertyOverrider::GetNavigationBarHeight();
  EXPECT_EQ(CanvasPropertyOverrider::navigationBarHeight, 0);
  EXPECT_EQ(CanvasPropertyOverrider::offset(), (engine::ScreenRect{0, 0, 0, 0}));
  bool ran = false;
  CanvasPropertyOverrider::RunOnAndroidUiThread([&] { ran = true; });
  EXPECT_FALSE(ran);
  EXPECT_TRUE(engine::Log::contains("mysdk: ex="));
}

}  // namespace
