#include "sdk/ads/placement/gadsme_helper.hpp"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/ui_canvas.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_rect.hpp"
#include "platform/android/device_profile.hpp"
#include "platform/firebase/firebase_app.hpp"
#include "platform/gadsme/gadsme_sdk.hpp"
#include "sdk/ads/placement/ad_canvas_helper.hpp"
#include "sdk/ads/placement/base_ad_canvas_object.hpp"
#include "sdk/ads/placement/billboard_surface.hpp"
#include "sdk/core/config/game_keys.hpp"
#include "sdk/core/du_viviriv.hpp"
#include "sdk/core/main_thread_dispatcher.hpp"
#include "sdk/core/platform/game_helper.hpp"
#include "sdk/core/sdk_util.hpp"
#include "tests/platform/firebase/analytics_lines.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using platform::android::DeviceProfile;
using platform::android::PlacementAdScript;
using platform::gadsme::GadsmeSdk;
using rodove::sdk::GameHelper;

constexpr int kLatencyMs = 1000;

class GadsmeHelperThreadTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    DeviceProfile profile = DeviceProfile::defaults();
    profile.answerDelayMs = 0;
    profile.placementAds["gadsme"] = PlacementAdScript{.latencyMs = kLatencyMs};
    DeviceProfile::install(profile);
    engine::GameObject& cameraObject = scene().create("Main Camera");
    cameraObject.tag = engine::Camera::kMainTag;
    cameraObject.setLocalPosition({0.0f, 0.0f, -500.0f});
    camera = &cameraObject.add<engine::Camera>();
    rodove::sdk::MainThreadDispatcher::CreateInScene(scene());
    GameHelper::CreateInScene(scene());
    helper = &AdCanvasHelper::CreateInScene(scene());
    gadsme = dynamic_cast<GadsmeHelper*>(helper->listAdUse.at(0));
    ASSERT_NE(gadsme, nullptr);
    step();
    AdCanvasHelper::OnChangeCamera(camera);
    AdCanvasHelper::InitClick(true, 40.0f, "");
  }

  BaseAdCanvasObject* board(glm::vec3 at = {0.0f, 0.0f, 5.0f}, engine::Transform* target = nullptr,
                            bool follow = false) {
    return gadsme->genAd(AdCanvasSize::Size6x5, at, false, glm::vec3(0.0f), target, 0, follow);
  }
  glm::vec2 screenOf(glm::vec2 world) const { return camera->worldToScreen(world); }

  // A press at `at`, `ms` later a release `dx` pixels to the right, each in a frame of its
  // own that takes no time.
  void pressAndRelease(glm::vec2 at, float dx, std::int64_t ms) {
    engine::Input::injectPointerDown(at);
    step(0.0);
    clock().advance(ms);
    engine::Input::injectPointerUp(at + glm::vec2(dx, 0.0f));
    step(0.0);
  }

  engine::Camera* camera = nullptr;
  AdCanvasHelper* helper = nullptr;
  GadsmeHelper* gadsme = nullptr;
};

TEST_F(GadsmeHelperThreadTest, AtMostFifteenBoardsOfASizeAreOutAndReuseTakesLoadedOnesFirst) {
  BaseAdCanvasObject* first = board();
  BaseAdCanvasObject* second = board();
  run(kLatencyMs / 1000.0 + 0.1);
  ASSERT_TRUE(first->isLoaded());
  ASSERT_TRUE(second->isLoaded());
  BaseAdCanvasObject* late = board();
  EXPECT_FALSE(late->isLoaded());
  for (int i = 3; i < 15; ++i) ASSERT_NE(board(), nullptr) << i;
  EXPECT_EQ(board(), nullptr) << "a 16th board of one size";
  EXPECT_NE(gadsme->genAd(AdCanvasSize::Size4x3Video, {0.0f, 0.0f, 5.0f}, false, glm::vec3(0.0f),
                          nullptr, 0, false),
            nullptr)
      << "another size still has room";
  EXPECT_EQ(gadsme->genAd(AdCanvasSize::Size32x5, {0.0f, 0.0f, 5.0f}, false, glm::vec3(0.0f),
                          nullptr, 0, false),
            nullptr)
      << "a size without a template";

  AdCanvasHelper::FreeAll();
  EXPECT_EQ(gadsme->countInUse(), 0u);
  EXPECT_FALSE(first->gameObject().activeSelf());
  // Given back from the last: the thirteen still loading come first in the pool, yet the
  // loaded second board is taken.
  BaseAdCanvasObject* again = board();
  EXPECT_EQ(again, second);
  EXPECT_TRUE(again->isLoaded());
  EXPECT_TRUE(engine::Log::contains("mysdk: adcv gadsme genAd count="));
}

TEST_F(GadsmeHelperThreadTest, ABoardShowsOnceItsContentHasLoadedWhenNotShownBefore) {
  ASSERT_EQ(AdCanvasHelper::cf_adcanvas_alshow, 0);
  BaseAdCanvasObject* b = board();
  const BillboardSurface* face = b->listAdInfo.at(0)->mesh;
  EXPECT_FALSE(face->shown);
  EXPECT_FALSE(b->listObBoard.at(0)->activeSelf());
  run(kLatencyMs / 1000.0 + 0.1);
  EXPECT_TRUE(face->shown);
  EXPECT_NE(face->sprite, nullptr);
  EXPECT_TRUE(b->listObBoard.at(0)->activeSelf());
  EXPECT_TRUE(engine::Log::contains("mysdk: adcv gadsme onContentLoadedEvent=gadsme-placement-"));
}

TEST_F(GadsmeHelperThreadTest, OnlyAQuickStillPressOnAPlacementClicksIt) {
  BaseAdCanvasObject* b = board();
  run(kLatencyMs / 1000.0 + 0.1);
  engine::GameObject& canvasObject = scene().create("Canvas");
  canvasObject.add<engine::UiCanvas>();
  engine::GameObject& blocker = scene().create("Blocker", &canvasObject.transform());
  blocker.add<engine::UiRect>().size = {400.0f, 400.0f};
  blocker.add<engine::UiImage>();
  const glm::vec2 face = screenOf({0.0f, 0.0f});
  const float frameX = b->listAdInfo.at(0)->mesh->worldSize().x * 0.5f + 0.15f;
  const glm::vec2 frame = screenOf({frameX, 0.0f});
  struct Case {
    const char* name;
    glm::vec2 at;
    float dx;
    std::int64_t ms;
    bool ui;
    const char* ignore;
    bool clicks;
  };
  const Case cases[] = {
      {"10 px in 2000 ms", face, 10.0f, 2000, false, "", true},
      {"11 px", face, 11.0f, 100, false, "", false},
      {"2001 ms", face, 0.0f, 2001, false, "", false},
      {"over the UI", face, 0.0f, 100, true, "", false},
      {"over UI the setting ignores", face, 0.0f, 100, true, "xBlockerx", true},
      {"on the frame, no placement", frame, 0.0f, 100, false, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    blocker.setActive(c.ui);
    AdCanvasHelper::InitClick(true, 40.0f, c.ignore);
    const int before = GadsmeSdk::recorded().clicks;
    pressAndRelease(c.at, c.dx, c.ms);
    EXPECT_EQ(GadsmeSdk::recorded().clicks - before, c.clicks ? 1 : 0);
    gadsme->stateClick = 0;
    gadsme->clicking = false;
  }
  EXPECT_TRUE(engine::Log::contains("mysdk: adcv gadsme click 000 ui=Blocker"));
}

TEST_F(GadsmeHelperThreadTest, AClickBlocksAppOpenAdsUntilNoLinkOpenedOrTheReturnFromOne) {
  platform::firebase::FirebaseApp::createDefault();
  scene().create("DUViviriv").add<rodove::sdk::DUViviriv>().InitializeFirebase();
  board();
  run(kLatencyMs / 1000.0 + 0.1);
  GameHelper* platformHelper = GameHelper::Instance();
  ASSERT_NE(platformHelper, nullptr);
  const glm::vec2 face = screenOf({0.0f, 0.0f});

  // No link opened: allowed again 3.5 s later.
  pressAndRelease(face, 0.0f, 100);
  EXPECT_TRUE(gadsme->clicking);
  EXPECT_EQ(gadsme->stateClick, 1);
  EXPECT_FALSE(platformHelper->isAlowShowOpen);
  EXPECT_TRUE(engine::Log::contains("mysdk: adcv gadsme onclickGadsme Gadsme_clicking=True"));
  step();
  int clicks = 0;
  for (const auto& line : testing_support::analyticsLines(dataPath())) {
    clicks += line.value("event", "") == "Gadsme_onclick";
  }
  EXPECT_EQ(clicks, 1);
  run(3.4);
  EXPECT_FALSE(platformHelper->isAlowShowOpen);
  run(0.2);
  EXPECT_TRUE(platformHelper->isAlowShowOpen);
  EXPECT_FALSE(gadsme->clicking);
  EXPECT_TRUE(engine::Log::contains("mysdk: adcv gadsme click but not openLink"));

  // The link opened (the application paused): allowed again 0.35 s after the return.
  engine::Log::clear();
  pressAndRelease(face, 0.0f, 100);
  engine().setApplicationPaused(true);
  EXPECT_EQ(gadsme->stateClick, 0);
  engine().setApplicationPaused(false);
  EXPECT_FALSE(gadsme->clicking);
  run(0.3);
  EXPECT_FALSE(platformHelper->isAlowShowOpen);
  run(0.1);
  EXPECT_TRUE(platformHelper->isAlowShowOpen);
  run(3.5);
  EXPECT_FALSE(engine::Log::contains("click but not openLink"));
}

TEST_F(GadsmeHelperThreadTest, AFollowingBoardIgnoresABobAndFollowsAJumpAtItsSpeed) {
  engine::GameObject& target = scene().create("Target");
  BaseAdCanvasObject* b = board({0.0f, 2.0f, 5.0f}, &target.transform(), true);
  for (int i = 0; i < 30; ++i) {
    target.setLocalPosition({0.0f, (i % 2) ? 0.9f : -0.9f, 0.0f});
    step();
  }
  EXPECT_FLOAT_EQ(b->transform().position().y, 2.0f);

  target.setLocalPosition({0.0f, 3.0f, 0.0f});
  run(0.2);
  EXPECT_NEAR(b->transform().position().y, 2.0f + 1.5f, 0.15f);
  run(0.21);
  EXPECT_FLOAT_EQ(b->transform().position().y, 5.0f);
  run(0.5);
  EXPECT_FLOAT_EQ(b->transform().position().y, 5.0f);
}

TEST_F(GadsmeHelperThreadTest, ABoardFacingItsTargetOnceTurnsOnceAndStops) {
  engine::GameObject& target = scene().create("Target");
  target.setLocalPosition({0.0f, 0.0f, 0.0f});
  BaseAdCanvasObject* b = gadsme->genAd(AdCanvasSize::Size6x5, {0.0f, 0.0f, 5.0f}, false,
                                        glm::vec3(0.0f), &target.transform(), 2, false);
  ASSERT_NE(b, nullptr);
  step();
  EXPECT_EQ(b->stateLoockat, 0);
  // Its forward now points at the target (toward -z), turned about the vertical only.
  const glm::vec3 forward = b->transform().rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
  EXPECT_NEAR(forward.z, -1.0f, 1e-4f);
  EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
  target.setLocalPosition({10.0f, 0.0f, 5.0f});
  step();
  EXPECT_NEAR((b->transform().rotation() * glm::vec3(0.0f, 0.0f, 1.0f)).z, -1.0f, 1e-4f);
}

TEST_F(GadsmeHelperThreadTest, TheSdkStartsWithTheCameraAndALongEnoughStoredConsent) {
  EXPECT_TRUE(GadsmeSdk::recorded().initialized);
  EXPECT_EQ(GadsmeSdk::recorded().settings.at(GadsmeHelper::kClearedSetting), false);
  EXPECT_EQ(GadsmeSdk::recorded().camera, camera);
  EXPECT_EQ(GadsmeSdk::recorded().consent, "");
  helper->onCMPOK("CPconsent-string");
  EXPECT_EQ(GadsmeSdk::recorded().consent, "CPconsent-string");
  EXPECT_FALSE(engine::Log::contains("CPconsent-string"));
  EXPECT_TRUE(engine::Log::contains("mysdk: adcv gadsme onCMPOK=(16 characters)"));
}

}  // namespace
