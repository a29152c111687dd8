#include "sdk/core/platform/device_util_client.hpp"

#include <atomic>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "platform/android/device_profile.hpp"
#include "platform/android/helper_library.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using platform::android::DeviceProfile;
using platform::android::HelperLibrary;
using rodove::plugin::Android::DeviceUtilClient;
using rodove::plugin::Android::GetCountryCodeArgs;
using testing_support::EngineTest;

class DeviceUtilClientThreadTest : public EngineTest {};

TEST_F(DeviceUtilClientThreadTest, TheCountryComesBackThroughTheProxyOnTheLibrarysThread) {
  DeviceProfile p = DeviceProfile::defaults();
  p.country = "JP";
  p.answerDelayMs = 0;
  DeviceProfile::install(p);
  auto client = DeviceUtilClient::create();
  EXPECT_TRUE(engine::Log::contains("mysdk: DeviceUtilClient 1"));
  EXPECT_TRUE(engine::Log::contains("mysdk: DeviceUtilClient 2"));

  std::atomic<DeviceUtilClient*> sender{nullptr};
  std::string country;
  std::thread::id heardOn;
  client->onGetCountryCode.subscribe([&](DeviceUtilClient* from, GetCountryCodeArgs args) {
    country = args.CountryCode;
    heardOn = std::this_thread::get_id();
    sender = from;
  });
  EXPECT_EQ(client->getCountryCode(false), std::optional<std::string>("JP"));
  HelperLibrary::waitForAnswers();
  EXPECT_EQ(sender.load(), client.get());
  EXPECT_EQ(country, "JP");
  EXPECT_NE(heardOn, std::this_thread::get_id());

  EXPECT_EQ(client->getLanguageCode(), std::optional<std::string>("en"));
  client->getAdsIdentify();
  const auto calls = HelperLibrary::calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].className, "rodove.plugin.util.DeviceUtil");
  EXPECT_EQ(calls[0].args, std::vector<std::string>{"false"});
}

}  // namespace
