#include "sdk/ads/networks/topon/ads_topon_me.hpp"

#include <algorithm>
#include <cctype>

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/ads/ads_process_cb.hpp"
#include "sdk/ads/networks/ads_facade_builder.hpp"
#include "sdk/core/app_config.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using rodove::sdk::AdsToponMe;

class AdsToponMeTest : public testing_support::EngineTest {};

TEST_F(AdsToponMeTest, ItsKeyAndSplashIdComeFromTheBuildSettings) {
  AdsToponMe& topon = scene().create("AdsToponMe").add<AdsToponMe>();
  EXPECT_EQ(topon.appkey, AppConfig::toponAppKey);
  EXPECT_EQ(topon.splashAdId, AppConfig::toponSplashId);
  ASSERT_EQ(topon.appkey.size(), 32u);
  EXPECT_TRUE(std::all_of(topon.appkey.begin(), topon.appkey.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
  }));
  EXPECT_EQ(topon.posBnCurr, -1);
}

TEST_F(AdsToponMeTest, TheFacadesAppOpenAdAsksTopOnWhoseSplashNeverStarts) {
  scene().create("AdsProcessCB").add<AdsProcessCB>();
  rodove::sdk::AdsHelper& ads =
      rodove::sdk::buildAdsFacade(scene(), {AdsToponMe::CreateInScene(scene())});
  step();
  EXPECT_NE(ads.registered(rodove::sdk::AdsHelper::kTopon), nullptr);
  EXPECT_FALSE(ads.showOpenAds());
}

}  // namespace
