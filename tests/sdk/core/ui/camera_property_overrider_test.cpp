#include "sdk/core/ui/camera_property_overrider.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using engine::ScreenRect;
using rodove::sdk::CameraPropertyOverrider;

void expectRect(const ScreenRect& got, const ScreenRect& want) {
  EXPECT_NEAR(got.x, want.x, 1e-5f);
  EXPECT_NEAR(got.y, want.y, 1e-5f);
  EXPECT_NEAR(got.width, want.width, 1e-5f);
  EXPECT_NEAR(got.height, want.height, 1e-5f);
}

class CameraPropertyOverriderTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::setSize(2000, 1000);
    // A notch on the left: 100 px; rounded corners: 50 px at the bottom.
    engine::Screen::setSafeArea({100.0f, 50.0f, 1800.0f, 950.0f});
    engine::GameObject& object = scene().create("Camera");
    camera = &object.add<engine::Camera>();
    overrider = &object.add<CameraPropertyOverrider>();
  }

  engine::Camera* camera = nullptr;
  CameraPropertyOverrider* overrider = nullptr;
};

TEST_F(CameraPropertyOverriderTest, TheSafeAreaIsLaidOverTheBaseView) {
  struct Case {
    const char* what;
    bool useFullSize;
    ScreenRect view;
    ScreenRect safe;
  };
  const Case cases[] = {
      {"the whole screen gives the normalised safe area",
       true,
       {0.2f, 0.0f, 0.5f, 1.0f},
       {0.05f, 0.05f, 0.9f, 0.95f}},
      {"a part of it is scaled into the safe area",
       false,
       {0.1f, 0.0f, 0.8f, 1.0f},
       {0.05f + 0.1f * 0.9f, 0.05f, 0.9f * 0.8f, 0.95f}},
      {"the right half",
       false,
       {0.5f, 0.0f, 0.5f, 0.5f},
       {0.05f + 0.5f * 0.9f, 0.05f, 0.45f, 0.475f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    overrider->useFullSize = c.useFullSize;
    camera->viewport = c.view;
    expectRect(overrider->RectSize(), c.view);
    expectRect(overrider->SafeSize(), c.safe);
  }
}

TEST_F(CameraPropertyOverriderTest, AViewOfNoSizeIsRefused) {
  overrider->useFullSize = false;
  camera->viewport = {0.5f, 0.5f, 0.0f, 0.3f};
  expectRect(overrider->SafeSize(), {0.5f, 0.5f, 0.0f, 0.3f});
  EXPECT_TRUE(engine::Log::contains("mysdk: camera view of no size"));
  overrider->UpdateCameraProperty({});
  expectRect(camera->viewport, {0.5f, 0.5f, 0.0f, 0.3f});
}

TEST_F(CameraPropertyOverriderTest, TheViewIsTheSafeAreaTheWholeScreenOrLeftAsItIs) {
  struct Case {
    bool isSafeAreaCamera;
    bool useFullSize;
    ScreenRect after;
  };
  const ScreenRect before{0.25f, 0.0f, 0.5f, 1.0f};
  const Case cases[] = {
      {true, true, {0.05f, 0.05f, 0.9f, 0.95f}},
      {false, true, {0.0f, 0.0f, 1.0f, 1.0f}},
      {false, false, before},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.isSafeAreaCamera) + std::to_string(c.useFullSize));
    camera->viewport = before;
    overrider->isSafeAreaCamera = c.isSafeAreaCamera;
    overrider->useFullSize = c.useFullSize;
    overrider->UpdateCameraProperty({1.0f, 2.0f, 3.0f, 4.0f});
    expectRect(camera->viewport, c.after);
  }
}

}  // namespace
