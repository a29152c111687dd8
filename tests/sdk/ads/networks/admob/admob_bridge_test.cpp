#include "sdk/ads/networks/admob/admob_bridge.hpp"

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/message_bus.hpp"
#include "platform/android/helper_library.hpp"
#include "platform/android/java_exception.hpp"
#include "platform/android/java_runtime.hpp"
#include "sdk/ads/networks/admob/ads_admob_my_bridge.hpp"
#include "sdk/ads/networks/admob/ads_admob_my_low_bridge.hpp"
#include "tests/sdk/ads/networks/admob/admob_rig.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using platform::android::JavaValue;
using platform::android::kAdmobLowType;
using platform::android::kAdmobType;
using rodove::sdk::AdsAdmobMyBridge;
using rodove::sdk::AdsAdmobMyLowBridge;
using Heard = std::vector<std::string>;

// Waits for the plugin's thread to send what it was given, without a frame (so without a
// drain of the callback queue).
void settlePlugin() {
  platform::android::HelperLibrary::waitForAnswers();
}

class AdmobBridgeTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    admob_rig::addQueue(scene());
  }

  // Hears `event` on the main thread, writing down `name`, its arguments and whether it came
  // on the test's thread.
  template <class... A>
  engine::EventToken hear(engine::SyncEvent<A...>& event, std::string name) {
    return event.subscribe([this, name](const A&... args) {
      std::string line = name;
      ((line += " " + text(args)), ...);
      if (std::this_thread::get_id() != main) line += " (off the main thread)";
      heard.push_back(line);
    });
  }
  static std::string text(const std::string& s) { return s; }
  template <class N>
  static std::string text(N n) {
    return std::to_string(n);
  }

  std::thread::id main = std::this_thread::get_id();
  Heard heard;
};

TEST_F(AdmobBridgeTest, EveryCallbackIsRaisedAsItsEventOnTheMainThreadAtTheNextDrain) {
  admob_rig::addBridge<AdsAdmobMyBridge>(scene());
  auto plugin = admob_rig::pluginOf(kAdmobType);
  ASSERT_EQ(AdsAdmobMyBridge::callbacks().size(), 36u);
  for (const auto& c : AdsAdmobMyBridge::callbacks()) {
    SCOPED_TRACE(c.listenerMethod);
    heard.clear();
    std::vector<JavaValue> args;
    std::string expected = c.receiver;
    std::visit(
        [&](auto* event) {
          hear(*event, c.receiver);
          using Event = std::remove_pointer_t<decltype(event)>;
          if constexpr (std::is_same_v<Event, AdsAdmobMyBridge::ErrText>) {
            args = {std::string("Request failed")};
            expected += " Request failed";
          } else if constexpr (std::is_same_v<Event, AdsAdmobMyBridge::PaidValues>) {
            // Above 2^31: the value is a Java long all the way.
            args = {3, std::string("USD"), std::int64_t{3000000001LL}};
            expected += " 3 USD 3000000001";
          }
        },
        c.event);
    plugin->callBack(c.listenerMethod, args);
    settlePlugin();
    EXPECT_TRUE(heard.empty());  // queued, not raised on the plugin's thread
    step();
    EXPECT_EQ(heard, Heard{expected});
    std::visit([](auto* event) { event->clear(); }, c.event);
  }
}

TEST_F(AdmobBridgeTest, EachCallbackKeepsTheArgumentsItCameWith) {
  admob_rig::addBridge<AdsAdmobMyBridge>(scene());
  auto plugin = admob_rig::pluginOf(kAdmobType);
  hear(AdsAdmobMyBridge::onInterstitialLoadFail, "fail");
  hear(AdsAdmobMyBridge::onRewardPaid, "paid");
  plugin->callBack("onFullLoadFail", {std::string("first")});
  plugin->callBack("onGiftPaidEvent", {0, std::string("USD"), std::int64_t{10}});
  plugin->callBack("onFullLoadFail", {std::string("second")});
  plugin->callBack("onGiftPaidEvent", {1, std::string("EUR"), std::int64_t{20}});
  settlePlugin();
  step();
  EXPECT_EQ(heard, (Heard{"fail first", "paid 0 USD 10", "fail second", "paid 1 EUR 20"}));
}

TEST_F(AdmobBridgeTest, ACallbackNobodyHearsNeverReachesTheQueue) {
  admob_rig::addBridge<AdsAdmobMyBridge>(scene());
  admob_rig::pluginOf(kAdmobType)->callBack("onBannerClick");
  settlePlugin();
  // Subscribed before the drain: a queued step would raise to it.
  hear(AdsAdmobMyBridge::onBNClick, "click");
  step();
  EXPECT_TRUE(heard.empty());
}

TEST_F(AdmobBridgeTest, AHandlerGoneBeforeTheDrainHearsNothing) {
  admob_rig::addBridge<AdsAdmobMyBridge>(scene());
  const auto token = hear(AdsAdmobMyBridge::onInterstitialLoaded, "loaded");
  admob_rig::pluginOf(kAdmobType)->callBack("onFullLoaded");
  settlePlugin();
  AdsAdmobMyBridge::onInterstitialLoaded.unsubscribe(token);
  step();
  EXPECT_TRUE(heard.empty());
}

TEST_F(AdmobBridgeTest, ASecondBridgeOfATierStaysInertAndBuildsNoSecondPlugin) {
  AdsAdmobMyBridge& first = admob_rig::addBridge<AdsAdmobMyBridge>(scene());
  AdsAdmobMyBridge& second = admob_rig::addBridge<AdsAdmobMyBridge>(scene());
  EXPECT_EQ(AdsAdmobMyBridge::Instance(), &first);
  EXPECT_EQ(second.adsAdmobIF, nullptr);
  EXPECT_EQ(platform::android::SimulatedAdmobPlugin::instances().size(), 1u);
  EXPECT_EQ(first.gameObject().name(), "AdsAdmobMyBridge");
  EXPECT_EQ(second.gameObject().name(), "Bridge");
  EXPECT_FALSE(second.showFull());
}

TEST_F(AdmobBridgeTest, TheTiersRaiseOnlyTheirOwnEvents) {
  admob_rig::addBridge<AdsAdmobMyBridge>(scene());
  AdsAdmobMyLowBridge& low = admob_rig::addBridge<AdsAdmobMyLowBridge>(scene());
  EXPECT_EQ(low.gameObject().name(), "AdsAdmobMyLowBridge");
  hear(AdsAdmobMyBridge::onRewardReward, "normal reward");
  hear(AdsAdmobMyLowBridge::onRewardReward, "low reward");
  hear(AdsAdmobMyLowBridge::onInterstitialLoaded, "low loaded");
  admob_rig::pluginOf(kAdmobLowType)->callBack("onGiftReward");
  admob_rig::pluginOf(kAdmobType)->callBack("onFullLoaded");
  settlePlugin();
  step();
  EXPECT_EQ(heard, Heard{"low reward"});
}

TEST_F(AdmobBridgeTest, WithoutTheCallbackQueueACallbackIsDroppedWithOneLine) {
  admob_rig::addBridge<AdsAdmobMyBridge>(scene());
  scene().destroy(*scene().find(AdsProcessCB::kObjectName));
  step();
  ASSERT_FALSE(AdsProcessCB::Exists());
  hear(AdsAdmobMyBridge::onInterstitialLoaded, "loaded");
  admob_rig::pluginOf(kAdmobType)->callBack("onFullLoaded");
  settlePlugin();
  EXPECT_EQ(engine::Log::count("AdsAdmobMyBridge callback dropped"), 1u);
  // Dropped, not kept for a later queue.
  admob_rig::addQueue(scene());
  step();
  step();
  EXPECT_TRUE(heard.empty());
}

TEST_F(AdmobBridgeTest, ADestroyedBridgeIsNoLongerTheInstanceAndLateCallbacksAreDropped) {
  AdsAdmobMyBridge& bridge = admob_rig::addBridge<AdsAdmobMyBridge>(scene());
  auto plugin = admob_rig::pluginOf(kAdmobType);  // kept: its thread outlives the bridge
  hear(AdsAdmobMyBridge::onInterstitialLoaded, "loaded");
  scene().destroy(bridge.gameObject());
  step();
  EXPECT_EQ(AdsAdmobMyBridge::Instance(), nullptr);
  plugin->callBack("onFullLoaded");
  settlePlugin();
  step();
  EXPECT_TRUE(heard.empty());
  // A new bridge takes the tier again.
  admob_rig::addBridge<AdsAdmobMyBridge>(scene());
  EXPECT_NE(AdsAdmobMyBridge::Instance(), nullptr);
}

// A plugin class whose constructor or commands throw, as a broken or missing plugin does.
void defineBrokenPlugin(bool constructorThrows) {
  using platform::android::JavaClassDef;
  using platform::android::JavaObject;
  using platform::android::JavaType;
  JavaClassDef def{.name = platform::android::SimulatedAdmobPlugin::kClassName};
  def.constructors.push_back(
      {{JavaType::Object, JavaType::Object},
       [constructorThrows](const auto&) -> platform::android::JavaObjectRef {
         if (constructorThrows) {
           throw platform::android::JavaException("java.lang.NoClassDefFoundError",
                                                  "com/google/android/gms/ads/MobileAds");
         }
         auto plugin = std::make_shared<JavaObject>("rodove.plugin.myads.adsmob.AdsAdmobMy");
         const auto throwing = [](const auto&) -> JavaValue {
           throw platform::android::JavaException("java.lang.IllegalStateException",
                                                  "not initialised");
         };
         plugin->define("loadFull", {{JavaType::String}, JavaType::Void, throwing});
         plugin->define("showGift", {{}, JavaType::Boolean, throwing});
         return plugin;
       }});
  platform::android::JavaRuntime::defineClass(std::move(def));
}

TEST_F(AdmobBridgeTest, AJavaExceptionFromACommandIsLoggedAndReportedAsTheFailure) {
  defineBrokenPlugin(false);
  AdsAdmobMyBridge& bridge = admob_rig::addBridge<AdsAdmobMyBridge>(scene());
  hear(AdsAdmobMyBridge::onInterstitialLoadFail, "load failed");
  EXPECT_NO_THROW(bridge.loadFull("unit"));
  EXPECT_FALSE(bridge.showGift());
  // Missing from this plugin: the interop's own exception, handled alike.
  EXPECT_NO_THROW(bridge.loadGift("unit"));
  EXPECT_EQ(engine::Log::count("mysdk: ex=java.lang.IllegalStateException: not initialised"), 2u);
  EXPECT_EQ(engine::Log::count("mysdk: ex=java.lang.NoSuchMethodError"), 1u);
  step();
  EXPECT_EQ(heard, Heard{"load failed java.lang.IllegalStateException: not initialised"});
}

TEST_F(AdmobBridgeTest, APluginThatCannotBeBuiltLeavesTheTierOff) {
  defineBrokenPlugin(true);
  AdsAdmobMyBridge& bridge = admob_rig::addBridge<AdsAdmobMyBridge>(scene());
  EXPECT_EQ(AdsAdmobMyBridge::Instance(), nullptr);
  EXPECT_EQ(bridge.adsAdmobIF, nullptr);
  EXPECT_TRUE(engine::Log::contains("mysdk: ex=java.lang.NoClassDefFoundError"));
  EXPECT_TRUE(engine::Log::contains("AdsAdmobMyBridge has no plugin; its ads stay off"));
  EXPECT_FALSE(bridge.showFull());
  // The other tier is not touched by it.
  EXPECT_EQ(AdsAdmobMyLowBridge::Instance(), nullptr);
}

TEST_F(AdmobBridgeTest, MessageEntryPointsReachTheReceiversAndReadPaidTexts) {
  admob_rig::addBridge<AdsAdmobMyBridge>(scene());
  hear(AdsAdmobMyBridge::onInterstitialPaid, "full paid");
  hear(AdsAdmobMyBridge::onBNPaid, "banner paid");
  hear(AdsAdmobMyBridge::onInterstitialLoadFail, "full failed");
  hear(AdsAdmobMyBridge::onRewardReward, "reward");
  struct Case {
    const char* method;
    const char* text;
    Heard heard;
  };
  const Case cases[] = {
      {"iOSCBFullPaid", "0;USD;1500", {"full paid 0 USD 1500"}},
      {"iOSCBFullPaid", "0;USD", {}},
      {"iOSCBFullPaid", "0;USD;1500;7", {}},
      {"iOSCBFullPaid", "zero;USD;1500", {}},
      {"iOSCBFullPaid", "0;USD;15x", {}},
      {"iOSCBBannerPaid", "2;EUR;3000000000", {"banner paid 2 EUR 3000000000"}},
      {"iOSCBonFullLoadFail", "No fill", {"full failed No fill"}},
      {"iOSCBGiftReward", "", {"reward"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " " + c.text);
    heard.clear();
    engine::MessageBus::send("AdsAdmobMyBridge", c.method, c.text);
    step();
    step();
    EXPECT_EQ(heard, c.heard);
  }
  EXPECT_EQ(engine::Log::count("paid text \"zero;USD;1500\" ignored"), 1u);
  EXPECT_EQ(engine::Log::count("paid text \"0;USD;15x\" ignored"), 1u);
}

}  // namespace
