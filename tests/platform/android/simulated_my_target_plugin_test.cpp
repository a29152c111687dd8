#include "platform/android/simulated_my_target_plugin.hpp"

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/android/android_classes.hpp"
#include "platform/android/device_profile.hpp"
#include "platform/android/java_runtime.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using platform::android::AdNetworkScript;
using platform::android::DeviceProfile;
using platform::android::JavaClass;
using platform::android::JavaObjectRef;
using platform::android::JavaProxy;
using platform::android::JavaType;
using platform::android::JavaValue;
using platform::android::LoadAnswer;
using platform::android::SimulatedMyTargetPlugin;
using Heard = std::vector<std::string>;

// A listener of the plugin's interface that writes down each callback it hears and whether
// any came on the thread that sent the commands.
class RecordingListener : public JavaProxy {
 public:
  explicit RecordingListener(std::thread::id commands)
      : JavaProxy(SimulatedMyTargetPlugin::kListenerName), commands_(commands) {
    for (const char* kind : {"Banner", "Full", "Gift"}) {
      const std::string on = std::string("on") + kind;
      for (const std::string& plain : {on + "Loaded", on + "Showed", on + "Dismissed",
                                       on + "Impression", on + "Impresstion", on + "Reward"}) {
        define(plain, {{}, JavaType::Void, [this, plain](const auto&) { return hear(plain); }});
      }
      for (const std::string& err : {on + "LoadFail", on + "FailedToShow"}) {
        define(err, {{JavaType::String}, JavaType::Void, [this, err](const auto&) {
                       return hear(err);
                     }});
      }
      const std::string paid = on + "PaidEvent";
      define(paid, {{JavaType::Int, JavaType::String, JavaType::Long},
                    JavaType::Void,
                    [this, paid](const auto& a) {
                      return hear(paid + " " + std::to_string(std::get<std::int64_t>(a[2])));
                    }});
    }
  }

  Heard heard() {
    std::lock_guard lock(mutex_);
    return heard_;
  }
  bool onCommandThread() {
    std::lock_guard lock(mutex_);
    return onCommandThread_;
  }

 private:
  JavaValue hear(std::string what) {
    std::lock_guard lock(mutex_);
    heard_.push_back(std::move(what));
    if (std::this_thread::get_id() == commands_) onCommandThread_ = true;
    return {};
  }

  std::thread::id commands_;
  std::mutex mutex_;
  Heard heard_;                   // guarded by mutex_
  bool onCommandThread_ = false;  // guarded by mutex_
};

class SimulatedMyTargetPluginThreadTest : public testing_support::EngineTest {
 protected:
  std::shared_ptr<SimulatedMyTargetPlugin> make(AdNetworkScript script) {
    DeviceProfile profile = DeviceProfile::current();
    profile.adNetworks[platform::android::kMyTargetType] = std::move(script);
    DeviceProfile::install(profile);
    listener = std::make_shared<RecordingListener>(std::this_thread::get_id());
    JavaObjectRef object =
        JavaClass(SimulatedMyTargetPlugin::kClassName)
            .newObject(platform::android::currentActivity(), JavaObjectRef(listener));
    return std::dynamic_pointer_cast<SimulatedMyTargetPlugin>(object);
  }

  std::shared_ptr<RecordingListener> listener;
};

TEST_F(SimulatedMyTargetPluginThreadTest, ABannerShowLoadsItsBannerThenShowsTheLoadedOne) {
  auto plugin = make({.bannerScript = {LoadAnswer::Fail}, .paidValueMicros = 1500});
  ASSERT_NE(plugin, nullptr);
  const auto show = [&](const std::string& id) {
    plugin->call("showBanner", id, 1, 320, 0, false, 0.0f);
  };
  show("unit-a");
  step();
  EXPECT_EQ(listener->heard(), Heard{"onBannerLoadFail"});
  show("unit-b");
  step();
  EXPECT_EQ(listener->heard(), (Heard{"onBannerLoadFail", "onBannerLoaded"}));
  show("unit-b");
  step();
  EXPECT_EQ(listener->heard(), (Heard{"onBannerLoadFail", "onBannerLoaded", "onBannerImpression",
                                      "onBannerPaidEvent 1500"}));
  plugin->call("setBannerPos", 0, 300, 5.0f);
  plugin->call("hideBanner");
  EXPECT_EQ(plugin->calls("setBannerPos")[0].descriptor, "(IIF)V");
  EXPECT_EQ(plugin->calls("showBanner")[0].descriptor, "(Ljava/lang/String;IIIZF)V");
  EXPECT_FALSE(listener->onCommandThread());
}

TEST_F(SimulatedMyTargetPluginThreadTest, InterstitialsAndRewardedAdsAnswerOnThePluginsThread) {
  auto plugin = make({.fullLoad = LoadAnswer::Fail, .latencyMs = 100});
  EXPECT_FALSE(plugin->call<bool>("showGift"));
  plugin->call("loadFull", std::string("unit-full"));
  plugin->call("loadGift", std::string("unit-gift"));
  run(0.05);
  EXPECT_TRUE(listener->heard().empty());
  run(0.1);
  EXPECT_EQ(listener->heard(), (Heard{"onFullLoadFail", "onGiftLoaded"}));
  EXPECT_TRUE(plugin->call<bool>("showGift"));
  run(0.2);
  EXPECT_EQ(listener->heard(), (Heard{"onFullLoadFail", "onGiftLoaded", "onGiftShowed",
                                      "onGiftImpresstion", "onGiftReward", "onGiftDismissed"}));
  EXPECT_FALSE(listener->onCommandThread());
}

}  // namespace
