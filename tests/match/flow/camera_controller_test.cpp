/*
 * Exercises the camera rig: following the player, changing the orthographic size and shaking. The
 * controller sits on a rig object with the camera as its child, so following moves the rig while a
 * shake moves the camera's local position, and the tests read the two separately. Size and shake
 * run as tweens over simulated frames, and much of what is checked is how a new request, a direct
 * size change or the rig's destruction ends a tween still in progress.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/anim/tweens.hpp"
#include "engine/core/development.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "game/player/player_manager.hpp"
#include "match/flow/camera_controller.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using Battle::CameraController;
using testing_support::EngineTest;

class CameraControllerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A fixed 16:9 screen keeps the size calculations independent of the machine running the
    // tests.
    engine::Screen::setSize(1920, 1080);
    // The player is in the scene before the controller's first frame, because the tests expect it
    // to be the follow target without assigning it.
    player = &scene().create("Player").add<Battle::PlayerManager>();
    auto& rig = scene().create("CameraRig");
    auto& cameraObject = scene().create("Main Camera", &rig.transform());
    camera = &cameraObject.add<engine::Camera>();
    controller = &rig.add<CameraController>();
    step();  // the first frame: CameraOnMain at the origin
  }

  glm::vec3 rig() const { return controller->transform().position(); }
  glm::vec3 shake() const { return camera->transform().localPosition; }

  Battle::PlayerManager* player = nullptr;
  engine::Camera* camera = nullptr;
  CameraController* controller = nullptr;
};

TEST_F(CameraControllerTest, TheFirstFrameFramesTheMenuAndFollowsThePlayer) {
  EXPECT_EQ(controller->cameraMain(), camera);
  EXPECT_EQ(controller->targetFollow.get(), &player->gameObject());
  EXPECT_FALSE(controller->stopFollowing);
  EXPECT_FLOAT_EQ(camera->size, 5.0f);
  EXPECT_EQ(controller->offset, glm::vec3(0, 1, -500));
  // The player stands at the origin, so the rig's height is the offset's 1.
  EXPECT_NEAR(rig().y, 1.0f, 1e-4f);
  EXPECT_FLOAT_EQ(rig().z, -500.0f);
}

TEST_F(CameraControllerTest, TheFollowConvergesOnThePlayerPlusTheOffsetWithoutOvershoot) {
  player->transform().setPosition({10.0f, 2.0f, 0.0f});
  // A huge starting gap lets the first frame pass the comparison. After that the distance may not
  // grow from one frame to the next, apart from float rounding.
  float lastGap = 1e9f;
  for (int frame = 0; frame < 30; ++frame) {
    step();
    EXPECT_LE(rig().x, 10.0f + 1e-4f);  // never past the target
    const float gap = std::abs(10.0f - rig().x);
    EXPECT_LE(gap, lastGap + 1e-5f);
    lastGap = gap;
  }
  // About half a second for a 10 unit jump with a 0.1 s smoothing.
  EXPECT_NEAR(rig().x, 10.0f, 0.01f);
  // The target height is the player's 2 plus the offset's 1.
  EXPECT_NEAR(rig().y, 3.0f, 0.01f);
  EXPECT_FLOAT_EQ(rig().z, -500.0f);
}

TEST_F(CameraControllerTest, WithFollowingOffTheCameraStaysUntilItIsOnAgain) {
  controller->SetStatusFollow(false);
  player->transform().setPosition({-6.0f, 0.0f, 0.0f});
  const glm::vec3 before = rig();
  run(1.0);
  EXPECT_EQ(rig(), before);
  controller->SetStatusFollow(true);
  run(1.0);
  EXPECT_NEAR(rig().x, -6.0f, 0.01f);
}

TEST_F(CameraControllerTest, AMatchStartAfterAnArenaPlacesWithTheArenaOffsetThenGlidesBack) {
  // The z given here is ignored: the offset keeps -500, so an arena can shift the view but not
  // change the camera's depth.
  controller->SetOffset({4.0f, 3.0f, 99.0f});
  EXPECT_EQ(controller->offset, glm::vec3(4, 3, -500));
  player->transform().setPosition({20.0f, 0.0f, 0.0f});
  controller->CamOnStart(player->transform().position());
  // The placing still uses the arena offset, 20 + 4 and 0 + 3. The offset is reset only after
  // that, so the follow then has a gap to close, from (24, 3) to (20, 1).
  EXPECT_EQ(rig(), glm::vec3(24, 3, -500));
  EXPECT_EQ(controller->offset, glm::vec3(0, 1, -500));
  EXPECT_FLOAT_EQ(camera->size, 5.5f);
  run(0.5);
  EXPECT_NEAR(rig().x, 20.0f, 0.05f);
  EXPECT_NEAR(rig().y, 1.0f, 0.05f);
}

TEST_F(CameraControllerTest, FitSizeShowsTheWholeRectangleOnWideAndTallScreens) {
  struct Case {
    glm::vec2 size;
    float aspect;
    float expected;
  };
  // The size is half the visible height, so the result is the larger of half the height and half
  // the width divided by the aspect. For 30 x 10 at 16:9 that is max(5, 15 / 1.778) = 8.44.
  const Case cases[] = {
      {{10, 10}, 16.0f / 9.0f, 5.0f},         // wide screen: the height decides
      {{10, 10}, 3.0f / 4.0f, 5.0f / 0.75f},  // tall screen: the width decides
      {{30, 10}, 16.0f / 9.0f, 5.0f * 3.0f / (16.0f / 9.0f)},
      {{16, 9}, 16.0f / 9.0f, 4.5f},  // exactly the screen's shape
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(CameraController::FitSize(c.size, c.aspect), c.expected, 1e-4f)
        << c.size.x << "x" << c.size.y << " at " << c.aspect;
  }
  engine::Screen::setSize(1080, 1440);  // 3:4
  // On this 3:4 screen the width decides: 5 / 0.75 = 6.6667. The run lasts slightly longer than
  // the 1.5 s tween, so the final value is read.
  controller->SetOrthoCameraSize({10.0f, 10.0f}, 1.5f);
  run(1.6);
  EXPECT_NEAR(camera->size, 6.6667f, 1e-3f);
}

TEST_F(CameraControllerTest, SizeTweensReplaceEachOtherAndASizeSetAtOnceStopsThem) {
  controller->SetOrthoSize(9.0f, 1.0f);
  run(0.5);
  controller->SetOrthoSize(3.0f, 1.0f);  // the first one is killed
  // This runs past the end of both tweens, so neither can still change the size when it is read.
  run(1.1);
  EXPECT_NEAR(camera->size, 3.0f, 1e-4f);

  // Left alone, this fit would end at 11.25, half the width of 40 divided by 16/9. A tween that
  // survived CamOnStart would pull the size away from 5.5 during the two seconds that follow.
  controller->SetOrthoCameraSize({40.0f, 20.0f}, 1.5f);
  run(0.3);
  controller->CamOnStart(glm::vec3(0.0f));  // leaving the arena while it is still framing
  run(2.0);
  EXPECT_FLOAT_EQ(camera->size, 5.5f);

  controller->CamOnWin();
  run(0.8);
  EXPECT_NEAR(camera->size, 2.6f, 1e-4f);
  // The size is read with no frame in between, so CameraOnMain has to set it directly and not
  // through a tween.
  controller->CameraOnMain(glm::vec3(0.0f));
  EXPECT_FLOAT_EQ(camera->size, 5.0f);
}

TEST_F(CameraControllerTest, AShakeLeavesTheCameraWhereItStartedAndASecondOneRestarts) {
  // With following off nothing else moves the rig, so a change in its position could only come
  // from the shake.
  controller->SetStatusFollow(false);
  const glm::vec3 rest = shake();
  const glm::vec3 rigAtRest = rig();
  controller->ShakeCamera(0.5f, 1.0f, 10, 90, true);
  bool moved = false;
  // Ten frames are sampled because a shake passes through its rest position, and one displaced
  // frame is proof enough.
  for (int i = 0; i < 10; ++i) {
    step();
    moved = moved || shake() != rest;
  }
  EXPECT_TRUE(moved);
  // Only the camera under the rig shakes.
  EXPECT_EQ(rig(), rigAtRest);
  // The handle is copied because the second shake replaces the one in the field, and the first
  // tween's end could then no longer be seen.
  engine::TweenRef first = controller->KillCameraShake;
  controller->ShakeCamera(0.5f, 1.0f, 10, 90, true);
  EXPECT_FALSE(first.isAlive());
  EXPECT_EQ(shake(), glm::vec3(0.0f));  // back at rest before the new shake
  run(0.6);
  EXPECT_FALSE(controller->KillCameraShake.isAlive());
  EXPECT_EQ(shake(), glm::vec3(0.0f));
}

TEST_F(CameraControllerTest, TheDeveloperKeyShakesOnlyInADevelopmentBuild) {
  EXPECT_FALSE(engine::Development::enabled());  // the tests' build is a normal one
  for (bool development : {false, true}) {
    SCOPED_TRACE(development);
    engine::Development::setEnabled(development);
    engine::Input::injectKeyDown(engine::Key::K);
    step();
    // The key is released so that the second pass injects a fresh press. Development is off in the
    // first pass, so no shake can carry over into it.
    engine::Input::injectKeyUp(engine::Key::K);
    EXPECT_EQ(controller->KillCameraShake.isAlive(), development);
  }
}

TEST_F(CameraControllerTest, TheTweensDieWithTheCamera) {
  controller->ShakeCamera(2.0f, 1.0f, 10, 90, true);
  controller->SetOrthoSize(8.0f, 2.0f);
  // The handles are copied while the controller exists, because its fields may not be read once it
  // is destroyed.
  engine::TweenRef shaking = controller->KillCameraShake;
  engine::TweenRef sizing = controller->orthoTween;
  scene().destroy(controller->gameObject());
  step();
  EXPECT_FALSE(shaking.isAlive());
  EXPECT_FALSE(sizing.isAlive());
  // One more frame shows that the tween system runs on without touching the destroyed camera.
  step();
}

TEST_F(CameraControllerTest, ARigWithoutACameraIsReportedAndLeavesTheViewAlone) {
  auto& bare = scene().create("BareRig").add<CameraController>();
  EXPECT_TRUE(engine::Log::contains("camera: \"BareRig\" has no camera among its children"));
  // With no camera to act on, these calls must do nothing. The area of width 0 is refused with a
  // message, and the run gives a wrongly started tween time to show itself.
  bare.ShakeCamera(0.5f, 1.0f, 10, 90, true);
  bare.SetOrthoSize(3.0f, 0.5f);
  bare.SetOrthoCameraSize({0.0f, 10.0f}, 1.0f);
  EXPECT_TRUE(engine::Log::contains("camera: cannot fit a 0 x 10 area"));
  run(1.0);
  EXPECT_FALSE(bare.KillCameraShake.isAlive());
}

}  // namespace
