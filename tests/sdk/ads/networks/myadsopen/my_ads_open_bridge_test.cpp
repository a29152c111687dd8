#include "sdk/ads/networks/myadsopen/my_ads_open_bridge.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/message_bus.hpp"
#include "sdk/ads/networks/myadsopen/my_ads_open_android.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using rodove::sdk::MyAdsOpenBridge;

class MyAdsOpenBridgeTest : public testing_support::EngineTest {
 protected:
  void listen() {
    MyAdsOpenBridge::onLoaded.subscribe([this] { heard.push_back("loaded"); });
    MyAdsOpenBridge::onLoadFail.subscribe([this](std::string e) { heard.push_back("fail " + e); });
    MyAdsOpenBridge::onOpen.subscribe([this] { heard.push_back("open"); });
    MyAdsOpenBridge::onClose.subscribe([this] { heard.push_back("close"); });
  }
  std::vector<std::string> heard;
};

TEST_F(MyAdsOpenBridgeTest, APathOfFourCharactersOrFewerIsNotCorrect) {
  MyAdsOpenBridge& bridge = MyAdsOpenBridge::CreateInScene(scene());
  bridge.load("abcd", false);  // nobody listens yet
  listen();
  bridge.load("abcde", true);
  bridge.load("abcd", false);
  bridge.load("", false);
  EXPECT_EQ(heard, (std::vector<std::string>{"fail Path not correct", "fail Path not correct"}));
  EXPECT_FALSE(bridge.show("abcdef", 0, 1));
}

TEST_F(MyAdsOpenBridgeTest, TheFirstBridgeTakesThePluginsMessagesAndRaisesAtOnce) {
  MyAdsOpenBridge& first = MyAdsOpenBridge::CreateInScene(scene());
  MyAdsOpenBridge::CreateInScene(scene());
  EXPECT_EQ(MyAdsOpenBridge::Instance(), &first);
  listen();
  for (const char* method : {"iOSCBLoaded", "iOSCBLoadFail", "iOSCBOpen", "iOSCBClose"}) {
    engine::MessageBus::send(MyAdsOpenBridge::kObjectName, method, "no fill");
  }
  step();
  rodove::plugin::Android::MyAdsOpenAndroid plugin;
  plugin.onStart();
  plugin.onClose();
  EXPECT_EQ(heard,
            (std::vector<std::string>{"loaded", "fail no fill", "open", "close", "open", "close"}));
}

}  // namespace
