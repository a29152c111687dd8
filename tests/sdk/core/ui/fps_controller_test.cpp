#include "sdk/core/ui/fps_controller.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/screen.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using rodove::sdk::FPSController;

class FPSControllerTest : public testing_support::EngineTest {};

TEST_F(FPSControllerTest, TheFrameTimeIsSmoothedAndWrittenInYellowAtItsPlace) {
  engine::Screen::setSize(1280, 720);
  auto& overlay = scene().create("FPS").add<FPSController>();
  EXPECT_EQ(overlay.text(), "");
  step(0.1);
  EXPECT_NEAR(overlay.deltaTime, 0.01f, 1e-6f) << "a tenth of the way";
  stepFrames(200, 1.0 / 50.0);
  EXPECT_NEAR(overlay.deltaTime, 0.02f, 1e-4f);
  EXPECT_EQ(overlay.text(), "20.0 ms (50 fps)");
  EXPECT_EQ(FPSController::fontSize(1080), 49);
  EXPECT_EQ(FPSController::fontSize(720), 32);

  overlay.xShow = 0.25f;
  overlay.yShow = 0.5f;
  step(1.0 / 50.0);
  const engine::RenderFrame& frame = engine::RenderService::current()->lastFrame();
  bool drawn = false;
  for (const engine::DrawCommand& c : frame.commands) {
    if (c.kind != engine::DrawCommand::Kind::Text || c.text != overlay.text()) continue;
    drawn = true;
    EXPECT_FLOAT_EQ(c.textHeight, 32.0f);
    EXPECT_EQ(c.paint.color, (engine::Color{1.0f, 0.9372549f, 0.0f, 1.0f}));
    // Device pixels, y down: the text's top-left corner.
    EXPECT_NEAR(c.points.at(0).x, 320.0f, 0.5f);
    EXPECT_NEAR(c.points.at(0).y, 360.0f, 0.5f);
  }
  EXPECT_TRUE(drawn);
}

}  // namespace
