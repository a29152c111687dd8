#include "sdk/core/promo/popup_my_open_ads.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/render/image.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_image.hpp"
#include "platform/android/helper_library.hpp"
#include "tests/sdk/core/promo/promo_fixture.hpp"
#include "tests/support/tiny_png.hpp"

namespace {

using platform::android::HelperLibrary;
using rodove::sdk::MyOpenAdsOb;
using rodove::sdk::PopupMyOpenAds;

class PopupMyOpenAdsTest : public testing_support::PromoTest {
 protected:
  void SetUp() override {
    PromoTest::SetUp();
    engine::GameObject& object = scene().create("PopupMyOpenAds", nullptr, false);
    popup = &object.add<PopupMyOpenAds>();
    popup->btClose = &scene().create("Close", &object.transform()).add<engine::UiButton>();
    popup->imgContent = &scene().create("Content", &object.transform()).add<engine::UiImage>();
    step();
  }
  void open(const std::string& gameId) {
    MyOpenAdsOb ad;
    ad.idOb = 1;
    ad.gameId = gameId;
    ad.texture = engine::Image::decode(testing_support::kTwoPixelPng);
    popup->initAds(ad, [this](int state) { heard.push_back(state); });
    popup->gameObject().setActive(true);
  }

  PopupMyOpenAds* popup = nullptr;
  std::vector<int> heard;
};

TEST_F(PopupMyOpenAdsTest, TheCloseButtonWakesThreeSecondsAfterTheAdShows) {
  open("com.zelko.tower");
  EXPECT_EQ(popup->imgContent->sprite, popup->myads.texture);
  EXPECT_EQ(heard, std::vector<int>{1});
  EXPECT_FALSE(popup->btClose->interactable);
  run(2.9);
  EXPECT_FALSE(popup->btClose->interactable);
  run(0.2);
  EXPECT_TRUE(popup->btClose->interactable);
}

TEST_F(PopupMyOpenAdsTest, GoingIsHeardOnceWhetherHiddenOrDestroyed) {
  open("com.zelko.tower");
  popup->onClickClose();
  EXPECT_FALSE(popup->gameObject().activeSelf());
  scene().destroy(popup->gameObject());
  step();
  EXPECT_EQ(heard, (std::vector<int>{1, 2}));
}

TEST_F(PopupMyOpenAdsTest, AClickOpensAWebAddressAsALinkAndAnythingElseAsAStorePage) {
  struct Case {
    const char* gameId;
    const char* opened;
  };
  const Case cases[] = {
      {"https://zelko.test/tower", "android.intent.action.VIEW https://zelko.test/tower"},
      {"http://zelko.test/tower", "android.intent.action.VIEW http://zelko.test/tower"},
      {"com.zelko.tower", "android.intent.action.VIEW market://details?id=com.zelko.tower"},
      // Begins as a web address but is none: nothing opens.
      {"httpx://zelko.test/tower", nullptr},
      {"http-intent:open", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gameId);
    HelperLibrary::clearCalls();
    open(c.gameId);
    popup->onclickAds();
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_EQ(opened(), c.opened ? std::vector<std::string>{c.opened} : std::vector<std::string>{});
  }
}

}  // namespace
