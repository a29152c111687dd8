#include "sdk/ads/networks/admob/ads_admob_my_android.hpp"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/ads/networks/admob/ads_admob_my_bridge.hpp"
#include "sdk/ads/networks/admob/ads_admob_my_low_bridge.hpp"
#include "tests/sdk/ads/networks/admob/admob_rig.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using platform::android::kAdmobLowType;
using platform::android::kAdmobType;
using platform::android::PluginCall;
using rodove::sdk::AdsAdmobMyBridge;
using rodove::sdk::AdsAdmobMyLowBridge;

class AdsAdmobMyAndroidTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    admob_rig::addQueue(scene());
  }
};

// What a bridge command becomes at the plugin: its Java method, descriptor and arguments.
template <class Bridge>
struct Command {
  std::function<void(Bridge&)> send;
  const char* method;
  const char* descriptor;
  std::vector<std::string> args;
};

template <class Bridge>
std::vector<Command<Bridge>> commandTable() {
  return {
      {[](Bridge& b) { b.Initialize(); }, "Initialize", "()V", {}},
      {[](Bridge& b) { b.showBanner("bn", 1, 320, 1, 12.5f); },
       "showBanner",
       "(Ljava/lang/String;IIIZF)V",
       {"\"bn\"", "1", "320", "1", "false", "12.5"}},
      {[](Bridge& b) { b.loadBanner("bn"); }, "loadBanner", "(Ljava/lang/String;)V", {"\"bn\""}},
      {[](Bridge& b) { b.hideBanner(); }, "hideBanner", "()V", {}},
      {[](Bridge& b) { b.destroyBanner(); }, "destroyBanner", "()V", {}},
      {[](Bridge& b) { b.showBannerCl("", 0, 728, 0, -3.0f); },
       "showBannerCl",
       "(Ljava/lang/String;IIIZF)V",
       {"\"\"", "0", "728", "0", "false", "-3"}},
      {[](Bridge& b) { b.loadBannerCl("cl"); },
       "loadBannerCl",
       "(Ljava/lang/String;)V",
       {"\"cl\""}},
      {[](Bridge& b) { b.hideBannerCl(); }, "hideBannerCl", "()V", {}},
      {[](Bridge& b) { b.destroyBannerCl(); }, "destroyBannerCl", "()V", {}},
      {[](Bridge& b) { b.showBannerRect("rect", 2, 300.5f, 4.0f, -40.25f); },
       "showBannerRect",
       "(Ljava/lang/String;IFFF)V",
       {"\"rect\"", "2", "300.5", "4", "-40.25"}},
      {[](Bridge& b) { b.loadBannerRect("rect"); },
       "loadBannerRect",
       "(Ljava/lang/String;)V",
       {"\"rect\""}},
      {[](Bridge& b) { b.hideBannerRect(); }, "hideBannerRect", "()V", {}},
      {[](Bridge& b) { b.destroyBannerRect(); }, "destroyBannerRect", "()V", {}},
      {[](Bridge& b) { b.clearCurrFull(); }, "clearCurrFull", "()V", {}},
      {[](Bridge& b) { b.loadFull("full"); }, "loadFull", "(Ljava/lang/String;)V", {"\"full\""}},
      {[](Bridge& b) { b.showFull(); }, "showFull", "()Z", {}},
      {[](Bridge& b) { b.clearCurrGift(); }, "clearCurrGift", "()V", {}},
      {[](Bridge& b) { b.loadGift("gift"); }, "loadGift", "(Ljava/lang/String;)V", {"\"gift\""}},
      {[](Bridge& b) { b.showGift(); }, "showGift", "()Z", {}},
  };
}

template <class Bridge>
void expectCommandsReachThePlugin(engine::Scene& scene, int type) {
  Bridge& bridge = admob_rig::addBridge<Bridge>(scene);
  auto plugin = admob_rig::pluginOf(type);
  ASSERT_NE(plugin, nullptr);
  const auto table = commandTable<Bridge>();
  EXPECT_EQ(table.size(), 19u);
  for (const auto& c : table) {
    SCOPED_TRACE(c.method);
    const std::size_t before = plugin->calls().size();
    c.send(bridge);
    const std::vector<PluginCall> calls = plugin->calls();
    ASSERT_EQ(calls.size(), before + 1);
    EXPECT_EQ(calls.back().method, c.method);
    EXPECT_EQ(calls.back().descriptor, c.descriptor);
    EXPECT_EQ(calls.back().args, c.args);
  }
}

TEST_F(AdsAdmobMyAndroidTest, EachCommandIsItsJavaMethodWithItsArgumentsInOrder) {
  {
    SCOPED_TRACE("normal tier");
    expectCommandsReachThePlugin<AdsAdmobMyBridge>(scene(), kAdmobType);
  }
  {
    SCOPED_TRACE("low tier");
    expectCommandsReachThePlugin<AdsAdmobMyLowBridge>(scene(), kAdmobLowType);
  }
}

TEST_F(AdsAdmobMyAndroidTest, OnlyTheNormalTiersPluginTakesTestDevices) {
  admob_rig::addBridge<AdsAdmobMyBridge>(scene());
  admob_rig::addBridge<AdsAdmobMyLowBridge>(scene());
  AdsAdmobMyBridge::Instance()->setTestDevices("0123456789ABCDEF0123456789ABCDEF");
  const auto calls = admob_rig::pluginOf(kAdmobType)->calls("setTestDevices");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].descriptor, "(Ljava/lang/String;)V");
  EXPECT_EQ(calls[0].args, std::vector<std::string>{"\"0123456789ABCDEF0123456789ABCDEF\""});
  EXPECT_TRUE(admob_rig::pluginOf(kAdmobLowType)->calls("setTestDevices").empty());
}

TEST_F(AdsAdmobMyAndroidTest, EachTierHasAPluginObjectOfItsOwnBuiltWithTheActivityAndItself) {
  admob_rig::addBridge<AdsAdmobMyBridge>(scene());
  admob_rig::addBridge<AdsAdmobMyLowBridge>(scene());
  auto normal = admob_rig::pluginOf(kAdmobType);
  auto low = admob_rig::pluginOf(kAdmobLowType);
  ASSERT_NE(normal, nullptr);
  ASSERT_NE(low, nullptr);
  EXPECT_NE(normal, low);
  auto* proxy = dynamic_cast<rodove::plugin::Android::AdsAdmobMyAndroid*>(
      AdsAdmobMyBridge::Instance()->adsAdmobIF.get());
  ASSERT_NE(proxy, nullptr);
  EXPECT_EQ(proxy->adsAdmobMy, normal);
  EXPECT_EQ(proxy->interfaceName(), "rodove.plugin.myads.adsmob.IFAdsAdmobMy");
}

}  // namespace
