#include "sdk/ads/placement/ad_canvas_helper.hpp"

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "platform/android/device_profile.hpp"
#include "platform/gadsme/gadsme_sdk.hpp"
#include "sdk/ads/game_ads_helper_bridge.hpp"
#include "sdk/ads/placement/ad_test_helper.hpp"
#include "sdk/ads/placement/base_ad_canvas_object.hpp"
#include "sdk/ads/placement/placement_keys.hpp"
#include "sdk/core/config/game_keys.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using rodove::sdk::GameKeys;

// A test provider of a given kind that records every size it is asked for, and serves them
// (or refuses every one).
class RecordingCanvas : public AdTestHelper {
 public:
  RecordingCanvas(AdCanvasType kind, bool refuses) : refuses_(refuses) { TypeAdCanvas = kind; }

  std::vector<AdCanvasSize> asked;
  std::vector<std::string> consents;

  BaseAdCanvasObject* genAd(AdCanvasSize type, const glm::vec3& pos, bool isDisableObj,
                            const glm::vec3& forward, engine::Transform* target, int stateLookat,
                            bool isFloowY) override {
    asked.push_back(type);
    if (refuses_) return nullptr;
    return AdTestHelper::genAd(type, pos, isDisableObj, forward, target, stateLookat, isFloowY);
  }
  void onCMPOK(const std::string& text) override { consents.push_back(text); }
  void onShowCmpNative() override { consents.push_back("(dialog)"); }

 private:
  bool refuses_;
};

class AdCanvasHelperTest : public testing_support::EngineTest {
 protected:
  // A helper over three recording providers, GadsMe, AdVerty and Bidstack, on a phone of
  // `memoryMB`.
  void build(int memoryMB = 2048, bool bidstackRefuses = true) {
    platform::android::DeviceProfile profile = platform::android::DeviceProfile::defaults();
    profile.memoryMB = memoryMB;
    platform::android::DeviceProfile::install(profile);
    engine::GameObject& object = scene().create("AdCanvasHelper", nullptr, false);
    helper = &object.add<AdCanvasHelper>();
    for (auto [kind, refuses] :
         {std::pair{AdCanvasType::GadsMe, false}, std::pair{AdCanvasType::AdVerty, false},
          std::pair{AdCanvasType::Bidstack, bidstackRefuses}}) {
      auto& provider =
          scene().create("Provider", &object.transform()).add<RecordingCanvas>(kind, refuses);
      providers.push_back(&provider);
      helper->listAdRes.push_back(&provider);
    }
    object.setActive(true);
    step();
  }
  BaseAdCanvasObject* gen(AdCanvasSize size = AdCanvasSize::Size6x5) {
    return AdCanvasHelper::GenAd(size, {1.0f, 2.0f, 5.0f}, false, glm::vec3(0.0f), nullptr, 0,
                                 false);
  }

  AdCanvasHelper* helper = nullptr;
  std::vector<RecordingCanvas*> providers;
};

TEST_F(AdCanvasHelperTest, TheRotationTakesTheRegisteredKindsItNames) {
  build();
  struct Case {
    const char* list;
    int enable;
    std::vector<int> rotation;
  };
  const Case cases[] = {
      {"0,1,0", 1, {0, 1, 0}},
      {"0,x,5,1", 1, {0, 1}},
      {"", 1, {0, 1, 2}},
      {"0,1", 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.list) + " enable " + std::to_string(c.enable));
    GameKeys::kAdcanvasEnable.set(c.enable);
    helper->initListAdcanvas(c.list);
    EXPECT_EQ(helper->ListTypeAdUse, c.rotation);
    EXPECT_TRUE(engine::Log::contains(std::string("mysdk: adcv initListAdcanvas=") + c.list));
  }
  GameKeys::kAdcanvasEnable.set(0);
  helper->initListAdcanvas("0");
  EXPECT_EQ(gen(), nullptr);
}

TEST_F(AdCanvasHelperTest, AStrongPhoneMixesInVideoBoardsAndAWeakOneNever) {
  for (const auto& [memory, strong] : {std::pair{4096, true}, std::pair{2048, false}}) {
    SCOPED_TRACE(memory);
    providers.clear();
    build(memory);
    ASSERT_EQ(helper->isDeviceStrong, strong);
    ASSERT_EQ(helper->ListTypeAdUse, (std::vector<int>{0, 1, 0}));
    ASSERT_EQ(helper->listVideo, (std::vector<int>{0, 1}));
    for (int i = 0; i < 4; ++i) ASSERT_NE(gen(), nullptr);
    const auto video = AdCanvasSize::Size4x3Video;
    const auto plain = AdCanvasSize::Size6x5;
    // GadsMe 6x5, AdVerty video, GadsMe 6x5, GadsMe video on a strong phone.
    const std::vector<AdCanvasSize> gadsme = strong
                                                 ? std::vector<AdCanvasSize>{plain, plain, video}
                                                 : std::vector<AdCanvasSize>{plain, plain, plain};
    const std::vector<AdCanvasSize> adverty = {strong ? video : plain};
    EXPECT_EQ(providers[0]->asked, gadsme);
    EXPECT_EQ(providers[1]->asked, adverty);
    AdCanvasHelper::FreeAll();
    scene().destroy(helper->gameObject());
    step();
  }
}

TEST_F(AdCanvasHelperTest, ARefusingProviderIsAskedOncePerRegisteredProviderAndNothingComes) {
  build();
  helper->initListAdcanvas("2");
  EXPECT_EQ(gen(), nullptr);
  EXPECT_EQ(providers[2]->asked.size(), 3u);
  EXPECT_TRUE(providers[0]->asked.empty());
}

TEST_F(AdCanvasHelperTest, FreeAllGivesEveryBoardBackToItsProvider) {
  build();
  BaseAdCanvasObject* a = gen();
  BaseAdCanvasObject* b = gen();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(a->gameObject().activeSelf());
  EXPECT_EQ(a->transform().position(), glm::vec3(1.0f, 2.0f, 5.0f));
  AdCanvasHelper::FreeAd(b);
  EXPECT_FALSE(b->gameObject().activeSelf());
  AdCanvasHelper::FreeAll();
  EXPECT_FALSE(a->gameObject().activeSelf());
  for (RecordingCanvas* provider : providers) EXPECT_EQ(provider->countInUse(), 0u);
}

TEST_F(AdCanvasHelperTest, ClickSettingsFollowTheRemoteSwitch) {
  build();
  struct Case {
    int remote;
    bool isClick;
    bool enabled;
    float ray;
  };
  const Case cases[] = {
      {255, true, true, 40.0f}, {255, false, false, 12.0f}, {0, true, false, 7.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remote);
    helper->lenghtRayClick = 7.0f;
    GameKeys::kAdcanvasClick.set(c.remote);
    AdCanvasHelper::InitClick(c.isClick, c.isClick ? 40.0f : 12.0f, "Ignore");
    EXPECT_EQ(helper->isEnableClick, c.enabled);
    EXPECT_EQ(helper->lenghtRayClick, c.ray);
  }
  EXPECT_TRUE(engine::Log::contains("mysdk: adcv initClick isClick=True lenghtRay=40"));
}

TEST_F(AdCanvasHelperTest, TheDefaultAdsAreReadFromTheirStoredText) {
  GameKeys::kAdcanvasDefault.set("a.png,b.png;market://one#c.png");
  placement_keys::kAdcanvas6x5Idx.set(1);
  build();
  const TTWithTypeAdcanvas& defaults = helper->dicDefault.at(AdCanvasSize::Size6x5);
  ASSERT_EQ(defaults.list.size(), 2u);
  EXPECT_EQ(defaults.list[0].urlImgs, (std::vector<std::string>{"a.png", "b.png"}));
  EXPECT_EQ(defaults.list[0].urlStore, "market://one");
  EXPECT_EQ(defaults.list[1].urlImgs, (std::vector<std::string>{"c.png"}));
  EXPECT_EQ(defaults.list[1].urlStore, "");
  EXPECT_EQ(AdCanvasHelper::cf_adcanvas_alshow, 1);
  // The first frame asked for the stored next one and moved on, wrapping.
  EXPECT_EQ(placement_keys::kAdcanvas6x5Idx.get(), 0);
  EXPECT_EQ(helper->dicDefault.at(AdCanvasSize::Size6x5).idx, 0);
}

TEST_F(AdCanvasHelperTest, WithoutDefaultAdsBoardsWaitForTheirContent) {
  build();
  EXPECT_TRUE(helper->dicDefault.empty());
  EXPECT_EQ(AdCanvasHelper::cf_adcanvas_alshow, 0);
  ASSERT_NE(helper->textureDefault, nullptr) << "the shipped default face";
}

class AdCanvasHelperThreadTest : public AdCanvasHelperTest {};

TEST_F(AdCanvasHelperThreadTest,
       AConsentTextOfSixCharactersOrMoreReachesEveryProviderOnTheMainThread) {
  build();
  struct Case {
    int state;
    const char* text;
    std::vector<std::string> heard;
  };
  const Case cases[] = {
      {1, "CPabc", {}}, {0, "0", {"(dialog)"}}, {1, "CPabcd", {"(dialog)", "CPabcd"}}};
  std::vector<std::string> heardBefore;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::thread native([&c] { GameAdsHelperBridge::CBRequestGDPR().raise(c.state, c.text); });
    native.join();
    // Nothing is heard on the raising thread: the providers hear it at the next frame.
    for (RecordingCanvas* provider : providers) EXPECT_EQ(provider->consents, heardBefore);
    step();
    for (RecordingCanvas* provider : providers) EXPECT_EQ(provider->consents, c.heard);
    heardBefore = c.heard;
  }
  EXPECT_EQ(placement_keys::kIabTcv2.get(), "CPabcd");
}

}  // namespace
