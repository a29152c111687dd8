#include "sdk/ads/placement/adverty_helper.hpp"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/net/fake_http_transport.hpp"
#include "engine/net/http_service.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/image.hpp"
#include "platform/adverty/adverty_sdk.hpp"
#include "platform/android/device_profile.hpp"
#include "sdk/ads/placement/ad_canvas_helper.hpp"
#include "sdk/ads/placement/base_ad_canvas_object.hpp"
#include "sdk/ads/placement/billboard_surface.hpp"
#include "sdk/ads/placement/placement_keys.hpp"
#include "sdk/core/cache/image_loader.hpp"
#include "sdk/core/config/game_keys.hpp"
#include "sdk/core/sdk_manager.hpp"
#include "tests/support/engine_test.hpp"
#include "tests/support/tiny_png.hpp"

namespace {

using platform::adverty::AdvertySdk;
using platform::android::DeviceProfile;
using platform::android::PlacementAdScript;

class AdvertyHelperThreadTest : public testing_support::EngineTest {
 protected:
  void start(PlacementAdScript script = {.latencyMs = 500}, bool sandbox = false) {
    DeviceProfile profile = DeviceProfile::defaults();
    profile.placementAds["adverty"] = script;
    DeviceProfile::install(profile);
    engine::GameObject& cameraObject = scene().create("Main Camera");
    cameraObject.tag = engine::Camera::kMainTag;
    camera = &cameraObject.add<engine::Camera>();
    auto& manager = scene().create("SDKManager").add<rodove::sdk::SDKManager>();
    manager.isAdCanvasSandbox = sandbox;
    helper = &AdCanvasHelper::CreateInScene(scene());
    adverty = dynamic_cast<AdvertyHelper*>(helper->listAdUse.at(1));
    ASSERT_NE(adverty, nullptr);
    step();
  }
  BaseAdCanvasObject* board() {
    return adverty->genAd(AdCanvasSize::Size6x5, {0.0f, 0.0f, 5.0f}, false, glm::vec3(0.0f),
                          nullptr, 0, false);
  }

  engine::Camera* camera = nullptr;
  AdCanvasHelper* helper = nullptr;
  AdvertyHelper* adverty = nullptr;
};

TEST_F(AdvertyHelperThreadTest, TheSdkStartsAsSetUpWithTheStoredConsentWhenLongerThanTen) {
  placement_keys::kIabTcv2.set("CPlongconsent");
  start({}, true);
  const AdvertySdk::Recorded sdk = AdvertySdk::recorded();
  EXPECT_TRUE(sdk.initialized);
  EXPECT_TRUE(sdk.settings.sandboxMode);
  EXPECT_EQ(sdk.settings.platform, AdvertySdk::Platform::Mobile);
  EXPECT_FALSE(sdk.settings.restrictUserData);
  EXPECT_EQ(sdk.settings.mainCamera, camera);
  EXPECT_EQ(sdk.userData.consentString, "CPlongconsent");
  EXPECT_EQ(sdk.userData.ageSegment, "unknown");
  step();
  EXPECT_TRUE(engine::Log::contains("mysdk: adcv adverty AdvertySessionActivated"));
  EXPECT_FALSE(engine::Log::contains("CPlongconsent"));
}

TEST_F(AdvertyHelperThreadTest, AStoredConsentOfTenCharactersStaysOut) {
  placement_keys::kIabTcv2.set("CP12345678");
  start();
  EXPECT_FALSE(AdvertySdk::recorded().userData.consentString.has_value());
  EXPECT_FALSE(AdvertySdk::recorded().settings.sandboxMode);
}

TEST_F(AdvertyHelperThreadTest, AnActivatedUnitPutsItsAdOnTheBoardTwoLevelsAbove) {
  start();
  BaseAdCanvasObject* b = board();
  const BillboardSurface* face = b->listAdInfo.at(0)->mesh;
  EXPECT_FALSE(face->shown);
  run(0.6);
  EXPECT_TRUE(b->isLoaded());
  EXPECT_TRUE(face->shown);
  EXPECT_NE(face->sprite, nullptr);
  EXPECT_TRUE(engine::Log::contains("mysdk: adcv adverty ob UnitActivated = AdvertyObject"));
  EXPECT_TRUE(engine::Log::contains("mysdk: adcv adverty ob AdDelivered = AdvertyObject"));
  AdCanvasHelper::FreeAll();
  EXPECT_TRUE(engine::Log::contains("mysdk: adcv adverty ob UnitDeactivated = AdvertyObject"));
}

TEST_F(AdvertyHelperThreadTest, AnSdkThatNeverFillsLeavesTheBoardHidden) {
  start({.fills = false});
  BaseAdCanvasObject* b = board();
  run(5.0);
  EXPECT_FALSE(b->isLoaded());
  EXPECT_FALSE(b->listAdInfo.at(0)->mesh->shown);
}

TEST_F(AdvertyHelperThreadTest, TheConsentUpdatesTheUserDataAndOnlyItsLengthIsLogged) {
  start();
  helper->onCMPOK("CPgivenconsent");
  EXPECT_EQ(AdvertySdk::recorded().userData.consentString, "CPgivenconsent");
  EXPECT_FALSE(engine::Log::contains("CPgivenconsent"));
  EXPECT_TRUE(engine::Log::contains("mysdk: adcv adverty onCMPOK=(14 characters)"));
  EXPECT_TRUE(engine::Log::contains("mysdk: adcv Bidstack onCMPOK=(14 characters)"));
}

TEST_F(AdvertyHelperThreadTest, TheDefaultFaceShowsTheDownloadedDefaultAdOrTheShippedOneOffline) {
  // Offline first: once downloaded, the picture stays in the cache for good.
  for (const bool online : {false, true}) {
    SCOPED_TRACE(online ? "online" : "offline");
    auto& fake = engine().service<engine::HttpService>()->useTransport<engine::FakeHttpTransport>();
    if (online) {
      fake.answer("https://ads.test/", 200,
                  std::string(std::begin(testing_support::kTwoPixelPng),
                              std::end(testing_support::kTwoPixelPng)));
    } else {
      fake.fail("https://ads.test/", "offline");
    }
    rodove::sdk::GameKeys::kAdcanvasDefault.set("https://ads.test/house.png;market://house");
    rodove::sdk::ImageLoader::CreateInScene(scene());
    // The SDK never fills: only the maker's default face can show.
    start({.fills = false});
    const std::shared_ptr<const engine::Image> shipped =
        engine::Image::loadResource(AdCanvasHelper::kDefaultTexturePath);
    ASSERT_NE(shipped, nullptr);
    run(0.5);
    BaseAdCanvasObject* b = board();
    const BillboardSurface* defaultFace = b->listAdInfo.at(0)->defaultMesh;
    EXPECT_EQ(AdCanvasHelper::cf_adcanvas_alshow, 1);
    EXPECT_TRUE(defaultFace->shown);
    EXPECT_TRUE(b->listObBoard.at(0)->activeSelf());
    ASSERT_NE(defaultFace->sprite, nullptr);
    EXPECT_EQ(defaultFace->sprite->width(), online ? 2 : shipped->width());
    restartEngine();
  }
}

class AdvertySdkTest : public testing_support::EngineTest {};

TEST_F(AdvertySdkTest, TheApiKeyNeverReachesTheLog) {
  AdvertySdk::settings().apiKey = "QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVo=";
  AdvertySdk::Init({}, nullptr);
  EXPECT_FALSE(engine::Log::contains("QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVo="));
  EXPECT_TRUE(engine::Log::contains("key given"));
}

}  // namespace
