#include "sdk/core/platform/game_helper_android.hpp"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "platform/android/android_classes.hpp"
#include "platform/android/device_profile.hpp"
#include "platform/android/helper_library.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using platform::android::DeviceProfile;
using platform::android::HelperLibrary;
using rodove::plugin::Android::GameHelperAndroid;
using testing_support::EngineTest;

class GameHelperAndroidTest : public EngineTest {};

constexpr const char* kActivity = "<dunvale.engine.GameActivity>";

TEST_F(GameHelperAndroidTest, EachCallReachesItsLibraryMethodWithItsArgumentsInOrder) {
  struct Case {
    std::function<void()> call;
    const char* className;
    const char* method;
    std::vector<std::string> args;
  };
  const char* g = "rodove.plugin.util.GameUtil";
  const Case cases[] = {
      {[] { GameHelperAndroid::getCountryCode(true); }, g, "getCountryCode", {kActivity, "true"}},
      {[] { GameHelperAndroid::getLanguageCode(); }, g, "getLanguageCode", {kActivity}},
      {[] { GameHelperAndroid::getAdsIdentify(); }, g, "getAdsIdentify", {kActivity}},
      {[] { GameHelperAndroid::Vibrate(85, 55); }, g, "vibrate", {kActivity, "85", "55"}},
      {[] { GameHelperAndroid::setRemoveAds4OpenAds(1); },
       g,
       "setRemoveAds4OpenAds",
       {kActivity, "1"}},
      {[] { GameHelperAndroid::configAppOpenAd(4, 2, 1, 30, "ca-x"); },
       g,
       "configAppOpenAd",
       {kActivity, "4", "2", "1", "30", "\"ca-x\""}},
      {[] { GameHelperAndroid::showAppOpenAd(true); }, g, "showAppOpenAd", {"true"}},
      {[] { GameHelperAndroid::isOpenAdLoaded(); }, g, "isOpenAdLoaded", {}},
      {[] { GameHelperAndroid::setAllowShowOpen(false); }, g, "setAllowShowOpen", {"false"}},
      {[] { GameHelperAndroid::appReview(); }, g, "appReview", {kActivity}},
      {[] { GameHelperAndroid::showCMP(false); }, g, "ShowconsentCMP", {kActivity, "false"}},
      {[] { GameHelperAndroid::getFreeMem(); }, g, "getFreeMem", {kActivity}},
      {[] { GameHelperAndroid::setupEnviromentNotify("dunvale.engine.GameActivity", "app_icon"); },
       g,
       "setupEnviromentNotify",
       {kActivity, "\"dunvale.engine.GameActivity\"", "\"app_icon\""}},
      {[] { GameHelperAndroid::setupLocalNotifyNotify("[]"); },
       g,
       "setupPushNotify",
       {kActivity, "\"[]\""}},
      {[] { GameHelperAndroid::switchFlash(true); }, g, "switchFlash", {kActivity, "true"}},
      {[] { GameHelperAndroid::ScreenInfo(); }, g, "ScreenInfo", {kActivity}},
      {[] { GameHelperAndroid::CurrentTimeMilisReal(); },
       "rodove.plugin.util.TimeUtil",
       "getTimeLocal",
       {kActivity}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    HelperLibrary::clearCalls();
    c.call();
    const auto calls = HelperLibrary::calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].className, c.className);
    EXPECT_EQ(calls[0].method, c.method);
    EXPECT_EQ(calls[0].args, c.args);
  }
}

TEST_F(GameHelperAndroidTest, AnswersComeFromThePhone) {
  DeviceProfile p = DeviceProfile::defaults();
  p.country = "VN";
  p.language = "";
  p.memoryMB = 3000;
  p.answers = false;
  DeviceProfile::install(p);
  EXPECT_EQ(GameHelperAndroid::getCountryCode(false), std::optional<std::string>("VN"));
  EXPECT_EQ(GameHelperAndroid::getLanguageCode(), std::nullopt);
  EXPECT_EQ(GameHelperAndroid::getFreeMem(), 1500);
  EXPECT_FALSE(GameHelperAndroid::isOpenAdLoaded());
  EXPECT_FALSE(GameHelperAndroid::checkPackageAppIsPresent("com.facebook.katana"));
  EXPECT_EQ(HelperLibrary::calls().size(), 4u);  // the package check asks nothing
}

TEST_F(GameHelperAndroidTest, ShareStartsASendIntentWithOrWithoutAChooser) {
  GameHelperAndroid::Share("Play with me", "Dunvale", "https://rodove.example/i.png", {},
                           "text/plain", true, "Share via");
  GameHelperAndroid::Share("Plain", "S", "", {}, "text/plain", false, "");
  const auto started = platform::android::startedIntents();
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[0].action, "android.intent.action.CHOOSER");
  EXPECT_EQ(started[0].extras.at("android.intent.extra.TITLE"), "Share via");
  ASSERT_EQ(started[0].inner.size(), 1u);
  const auto& send = started[0].inner[0];
  EXPECT_EQ(send.action, "android.intent.action.SEND");
  EXPECT_EQ(send.type, "text/plain");
  EXPECT_EQ(send.extras.at("android.intent.extra.SUBJECT"), "Dunvale");
  EXPECT_EQ(send.extras.at("android.intent.extra.TEXT"), "Play with me");
  EXPECT_EQ(send.extras.at("android.intent.extra.STREAM"), "https://rodove.example/i.png");
  EXPECT_EQ(started[1].action, "android.intent.action.SEND");
  EXPECT_EQ(started[1].extras.count("android.intent.extra.STREAM"), 0u);
  for (const char* step : {"mysdk ShareAndroid 1", "mysdk ShareAndroid 25", "mysdk ShareAndroid 4",
                           "mysdk ShareAndroid 32"}) {
    EXPECT_TRUE(engine::Log::contains(step)) << step;
  }
}

}  // namespace
