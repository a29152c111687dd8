#include "sdk/core/promo/my_open_ads_static_ctrl.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/net/fake_http_transport.hpp"
#include "engine/net/http_service.hpp"
#include "engine/ui/ui_image.hpp"
#include "platform/android/device_profile.hpp"
#include "platform/android/helper_library.hpp"
#include "sdk/core/cache/image_loader.hpp"
#include "sdk/core/main_thread_dispatcher.hpp"
#include "sdk/core/platform/game_helper.hpp"
#include "sdk/core/ui/popup_manager.hpp"
#include "tests/sdk/core/ui/stack_test.hpp"
#include "tests/support/tiny_png.hpp"

namespace {

using platform::android::HelperLibrary;
using rodove::sdk::MyOpenAdsStaticCtrl;

class MyOpenAdsStaticCtrlTest : public testing_support::StackTest {
 protected:
  void SetUp() override {
    StackTest::SetUp();
    fake = &engine().service<engine::HttpService>()->useTransport<engine::FakeHttpTransport>();
    fake->answer("https://cdn.test/", 200,
                 std::string(std::begin(testing_support::kTwoPixelPng),
                             std::end(testing_support::kTwoPixelPng)));
    platform::android::DeviceProfile profile = platform::android::DeviceProfile::defaults();
    platform::android::DeviceProfile::install(profile);
    rodove::sdk::MainThreadDispatcher::CreateInScene(scene());
    rodove::sdk::GameHelper::CreateInScene(scene());
    rodove::sdk::ImageLoader::CreateInScene(scene());
    GamePlugins::PopupManager* popups = GamePlugins::PopupManager::Instance();
    ASSERT_NE(popups, nullptr);
    ad = &make<MyOpenAdsStaticCtrl>(popups->parent, "MyOpenAdsStatic");
    ad->btCclose = &scene().create("Close", &ad->transform());
    ad->imgBg = &scene().create("Background", &ad->transform()).add<engine::UiImage>();
    step();
    ad->Show(nullptr, nullptr, false, false);
    step();
  }
  static std::vector<std::string> opened() {
    std::vector<std::string> links;
    for (const auto& call : HelperLibrary::calls("startActivity")) links.push_back(call.args.at(0));
    return links;
  }

  engine::FakeHttpTransport* fake = nullptr;
  MyOpenAdsStaticCtrl* ad = nullptr;
};

TEST_F(MyOpenAdsStaticCtrlTest, ThePictureArrivesAndTheCloseButtonShowsThreeSecondsLater) {
  ASSERT_EQ(MyOpenAdsStaticCtrl::Instance(), ad);
  ad->initAds(true, "https://cdn.test/house.png", "market://details?id=com.zelko.tower");
  EXPECT_FALSE(ad->btCclose->activeSelf());
  run(2.9);
  EXPECT_FALSE(ad->btCclose->activeSelf());
  EXPECT_NE(ad->imgBg->sprite, nullptr);
  run(0.2);
  EXPECT_TRUE(ad->btCclose->activeSelf());
}

TEST_F(MyOpenAdsStaticCtrlTest, WithoutCloseTheButtonStaysHiddenAndAClickOpensOnlyAWebOrStoreLink) {
  ad->initAds(false, "https://cdn.test/house.png", "javascript:alert(1)");
  run(4.0);
  EXPECT_FALSE(ad->btCclose->activeSelf());
  HelperLibrary::clearCalls();
  ad->onClickAds();
  EXPECT_TRUE(opened().empty());

  ad->link = "market://details?id=com.zelko.tower";
  const auto handle = ad->handleAs<MyOpenAdsStaticCtrl>();
  ad->onClickAds();
  EXPECT_EQ(opened(), std::vector<std::string>{
                          "android.intent.action.VIEW market://details?id=com.zelko.tower"});
  // Closed: off the stack, and away since it is not kept in the cache.
  run(1.0);
  EXPECT_FALSE(handle && handle->gameObject().activeInHierarchy());
}

}  // namespace
