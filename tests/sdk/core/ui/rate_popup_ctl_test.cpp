#include "sdk/core/ui/rate_popup_ctl.hpp"

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/android/helper_library.hpp"
#include "sdk/core/prefs/prefs_base.hpp"
#include "sdk/core/ui/popup_rate_ctl.hpp"
#include "tests/sdk/core/ui/sdk_ui_test.hpp"

namespace {

using platform::android::HelperLibrary;
using rodove::sdk::PopupRateCtl;
using rodove::sdk::PrefsBase;
using rodove::sdk::RatePopupCtl;

class RatePopupCtlTest : public testing_support::SdkUiTest {
 protected:
  // The rate popup as the settings' RATE US opens it.
  RatePopupCtl& open() {
    rodove::sdk::SDKManager& manager = launch();
    EXPECT_TRUE(manager.showRate());
    step();
    return *manager.ratePopControl.get();
  }

  static int litStars(const RatePopupCtl& popup) {
    return static_cast<int>(std::count_if(popup.stars.begin(), popup.stars.end(),
                                          [](auto* star) { return star && star->activeSelf(); }));
  }

  static engine::UiButton* starButton(RatePopupCtl& popup, int n) {
    engine::UiButton* buttons[] = {popup.star1, popup.star2, popup.star3, popup.star4, popup.star5};
    return buttons[n - 1];
  }
};

TEST_F(RatePopupCtlTest, ThePopupOfTheResourceLogsTheStarsGiven) {
  EXPECT_NE(dynamic_cast<PopupRateCtl*>(&open()), nullptr);
}

TEST_F(RatePopupCtlTest, StarsTappedAndRateSentAsThePlayerDoes) {
  struct Case {
    int stars;
    const char* event;  // or null
    bool review;
  };
  const Case cases[] = {{0, nullptr, false},
                        {3, "game_rate_3", false},
                        {4, "game_rate_4", true},
                        {5, "game_rate_5", true}};
  RatePopupCtl& popup = open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stars);
    PrefsBase::Instance().setInt("is_show_rate", 0);
    HelperLibrary::clearCalls();
    rodove::sdk::DUViviriv::listWaitLog.clear();
    ASSERT_TRUE(rodove::sdk::SDKManager::Instance()->showRate());
    step();
    EXPECT_EQ(litStars(popup), 0);
    if (c.stars > 0) {
      ASSERT_TRUE(tap(starButton(popup, c.stars)));
    }
    EXPECT_EQ(popup.countStar, c.stars);
    EXPECT_EQ(litStars(popup), c.stars);
    ASSERT_TRUE(tap(popup.Rate));
    EXPECT_FALSE(popup.gameObject().activeSelf());
    const auto logged = events();
    const bool rated = std::any_of(logged.begin(), logged.end(),
                                   [](const auto& e) { return e.rfind("game_rate_", 0) == 0; });
    EXPECT_EQ(rated, c.event != nullptr);
    if (c.event) {
      EXPECT_NE(std::find(logged.begin(), logged.end(), c.event), logged.end());
    }
    EXPECT_EQ(HelperLibrary::count("appReview"), c.review ? 1u : 0u);
    EXPECT_EQ(PrefsBase::Instance().getInt("is_show_rate", 0), 1);
    // Rated: not offered again.
    EXPECT_FALSE(rodove::sdk::SDKManager::Instance()->showRate());
  }
}

TEST_F(RatePopupCtlTest, CloseHidesWithoutRatingAndTheStarsRestartWhenShownAgain) {
  RatePopupCtl& popup = open();
  ASSERT_TRUE(tap(popup.star2));
  EXPECT_EQ(litStars(popup), 2);
  ASSERT_TRUE(tap(popup.Close));
  EXPECT_FALSE(popup.gameObject().activeSelf());
  EXPECT_EQ(PrefsBase::Instance().getInt("is_show_rate", 0), 0);
  EXPECT_TRUE(events().empty());
  EXPECT_EQ(HelperLibrary::count("appReview"), 0u);

  ASSERT_TRUE(rodove::sdk::SDKManager::Instance()->showRate());
  step();
  EXPECT_TRUE(popup.gameObject().activeSelf());
  EXPECT_EQ(popup.countStar, 0);
  EXPECT_EQ(litStars(popup), 0);
}

TEST_F(RatePopupCtlTest, TheOtherVariantRatesWithoutTheAnalyticsEvent) {
  RatePopupCtl& base = scene().create("Rate").add<RatePopupCtl>();
  launch();
  base.onclickStar(5);
  base.onClickRate();
  EXPECT_TRUE(events().empty());
  EXPECT_EQ(HelperLibrary::count("appReview"), 1u);
  EXPECT_EQ(PrefsBase::Instance().getInt("is_show_rate", 0), 1);
  EXPECT_FALSE(base.gameObject().activeSelf());
}

}  // namespace
