#include "platform/android/simulated_admob_plugin.hpp"

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/scene.hpp"
#include "platform/android/android_classes.hpp"
#include "platform/android/device_profile.hpp"
#include "platform/android/java_runtime.hpp"
#include "platform/android/test_ad_screen.hpp"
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
using platform::android::ShowAnswer;
using platform::android::SimulatedAdmobPlugin;
using Heard = std::vector<std::string>;

// A listener of the plugin's interface that writes down every callback with its arguments and
// the thread it came on.
class RecordingListener : public JavaProxy {
 public:
  explicit RecordingListener(std::string name) : JavaProxy(SimulatedAdmobPlugin::kListenerName) {
    define("toString", {{}, JavaType::String, [name](const auto&) { return JavaValue(name); }});
    for (const char* kind : {"Banner", "BannerCl", "BannerRect", "Full", "Gift"}) {
      const std::string on = std::string("on") + kind;
      const bool banner = on.find("Banner") != std::string::npos;
      for (const std::string& plain :
           {on + "Loaded", on + "Close", on + "Open", on + "Click", on + "Showed", on + "Dismissed",
            on + (banner ? "Impression" : "Impresstion"), on + "Reward"}) {
        define(plain, {{}, JavaType::Void, [this, plain](const auto&) { return hear(plain); }});
      }
      for (const std::string& err : {on + "LoadFail", on + "FailedToShow"}) {
        define(err, {{JavaType::String}, JavaType::Void, [this, err](const auto& a) {
                       return hear(err + " " + std::get<std::string>(a[0]));
                     }});
      }
      const std::string paid = on + "PaidEvent";
      define(paid, {{JavaType::Int, JavaType::String, JavaType::Long},
                    JavaType::Void,
                    [this, paid](const auto& a) {
                      return hear(paid + " " + std::to_string(std::get<int>(a[0])) + " " +
                                  std::get<std::string>(a[1]) + " " +
                                  std::to_string(std::get<std::int64_t>(a[2])));
                    }});
    }
  }

  Heard heard() {
    std::lock_guard lock(mutex_);
    return heard_;
  }
  bool allOffThread(std::thread::id main) {
    std::lock_guard lock(mutex_);
    for (std::thread::id id : threads_) {
      if (id == main) return false;
    }
    return !threads_.empty();
  }
  void clear() {
    std::lock_guard lock(mutex_);
    heard_.clear();
  }

 private:
  JavaValue hear(std::string what) {
    std::lock_guard lock(mutex_);
    heard_.push_back(std::move(what));
    threads_.push_back(std::this_thread::get_id());
    return {};
  }

  std::mutex mutex_;
  Heard heard_;                           // guarded by mutex_
  std::vector<std::thread::id> threads_;  // guarded by mutex_
};

class SimulatedAdmobPluginThreadTest : public testing_support::EngineTest {
 protected:
  std::shared_ptr<SimulatedAdmobPlugin> make(const std::string& listenerName = "Normal") {
    listener = std::make_shared<RecordingListener>(listenerName);
    JavaObjectRef object =
        JavaClass(SimulatedAdmobPlugin::kClassName)
            .newObject(platform::android::currentActivity(), JavaObjectRef(listener));
    return std::dynamic_pointer_cast<SimulatedAdmobPlugin>(object);
  }
  void script(int type, AdNetworkScript s) {
    DeviceProfile profile = DeviceProfile::current();
    profile.adNetworks[type] = std::move(s);
    DeviceProfile::install(profile);
  }

  std::shared_ptr<RecordingListener> listener;
};

TEST_F(SimulatedAdmobPluginThreadTest, WithoutAProfileEntryItFillsAfterAShortDelayOnItsThread) {
  auto plugin = make();
  ASSERT_NE(plugin, nullptr);
  EXPECT_EQ(plugin->type(), platform::android::kAdmobType);
  plugin->call("loadFull", std::string("unit-1"));
  EXPECT_TRUE(listener->heard().empty());
  run(0.25);
  EXPECT_TRUE(listener->heard().empty());
  run(0.1);
  EXPECT_EQ(listener->heard(), Heard{"onFullLoaded"});
  EXPECT_TRUE(listener->allOffThread(std::this_thread::get_id()));
}

TEST_F(SimulatedAdmobPluginThreadTest, EvenWithoutLatencyNoCallbackComesInsideTheCommand) {
  script(platform::android::kAdmobType, AdNetworkScript{});
  auto plugin = make();
  plugin->call("loadGift", std::string("unit-2"));
  EXPECT_TRUE(listener->heard().empty());
  step();
  EXPECT_EQ(listener->heard(), Heard{"onGiftLoaded"});
  EXPECT_TRUE(listener->allOffThread(std::this_thread::get_id()));
}

TEST_F(SimulatedAdmobPluginThreadTest, LoadsFollowTheScriptedOutcomesThenTheShare) {
  script(platform::android::kAdmobType,
         AdNetworkScript{.fullScript = {LoadAnswer::Fail, LoadAnswer::Fail, LoadAnswer::Ok},
                         .bannerScript = {LoadAnswer::Never},
                         .fillShare = 0.5});
  auto plugin = make();
  const Heard expected[] = {
      {"onFullLoadFail No fill."},
      {"onFullLoadFail No fill."},
      {"onFullLoaded"},
      // The script is used up; the share fills every second load.
      {"onFullLoadFail No fill."},
      {"onFullLoaded"},
  };
  for (const Heard& want : expected) {
    SCOPED_TRACE(want.front());
    listener->clear();
    plugin->call("clearCurrFull");
    plugin->call("loadFull", std::string("unit"));
    step();
    EXPECT_EQ(listener->heard(), want);
  }
  listener->clear();
  plugin->call("loadBanner", std::string("banner-unit"));
  run(1.0);
  EXPECT_TRUE(listener->heard().empty());  // "never": taken and not answered
  // The share thins the banners too.
  for (const char* want : {"onBannerLoadFail No fill.", "onBannerLoaded"}) {
    listener->clear();
    plugin->call("loadBanner", std::string("banner-unit"));
    step();
    EXPECT_EQ(listener->heard(), Heard{want});
  }
}

TEST_F(SimulatedAdmobPluginThreadTest, ShowsReportInTheirOrderAndStayForTheirTime) {
  struct Case {
    const char* name;
    bool gift;
    AdNetworkScript script;
    bool shown;
    Heard atStart;
    Heard atEnd;
  };
  const AdNetworkScript paid{.paidValueMicros = 3000000000LL,
                             .paidPrecision = 2,
                             .paidCurrency = "EUR",
                             .showSeconds = 2.0f};
  AdNetworkScript noReward = paid;
  noReward.rewardEarned = false;
  const Case cases[] = {
      {"interstitial",
       false,
       paid,
       true,
       {"onFullShowed", "onFullImpresstion", "onFullPaidEvent 2 EUR 3000000000"},
       {"onFullDismissed"}},
      {"rewarded",
       true,
       paid,
       true,
       {"onGiftShowed", "onGiftImpresstion", "onGiftPaidEvent 2 EUR 3000000000"},
       {"onGiftReward", "onGiftDismissed"}},
      {"rewarded, not earned",
       true,
       noReward,
       true,
       {"onGiftShowed", "onGiftImpresstion", "onGiftPaidEvent 2 EUR 3000000000"},
       {"onGiftDismissed"}},
      {"failing",
       false,
       {.fullShow = ShowAnswer::Fails},
       true,
       {"onFullFailedToShow The ad could not be shown."},
       {}},
      {"refused", false, {.fullShow = ShowAnswer::Refused}, false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    script(platform::android::kAdmobType, c.script);
    auto plugin = make();
    const std::string format = c.gift ? "Gift" : "Full";
    plugin->call("load" + format, std::string("unit"));
    step();
    listener->clear();
    EXPECT_EQ(plugin->call<bool>("show" + format), c.shown);
    step();
    EXPECT_EQ(listener->heard(), c.atStart);
    run(1.9);
    EXPECT_EQ(listener->heard(), c.atStart);
    Heard all = c.atStart;
    all.insert(all.end(), c.atEnd.begin(), c.atEnd.end());
    run(0.2);
    EXPECT_EQ(listener->heard(), all);
  }
}

TEST_F(SimulatedAdmobPluginThreadTest, AShownAdCoversTheGameUntilItsCountdownEnds) {
  script(platform::android::kAdmobType, AdNetworkScript{.showSeconds = 3.0f});
  auto plugin = make();
  plugin->call("loadGift", std::string("ca-app-pub-1/2"));
  step();
  ASSERT_TRUE(plugin->call<bool>("showGift"));
  step();
  auto* screen = scene().findFirst<platform::android::TestAdScreen>();
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->closable());
  run(3.1);
  // Headless nobody presses its close button: it goes with the ad.
  EXPECT_EQ(scene().findFirst<platform::android::TestAdScreen>(), nullptr);
  EXPECT_EQ(listener->heard().back(), "onGiftDismissed");
}

TEST_F(SimulatedAdmobPluginThreadTest, TheLowTiersInstanceAnswersFromItsOwnEntry) {
  script(platform::android::kAdmobType, AdNetworkScript{.fullLoad = LoadAnswer::Fail});
  script(platform::android::kAdmobLowType, AdNetworkScript{});
  auto normal = make("AdsAdmobMyAndroid");
  auto normalListener = listener;
  auto low = make("AdsAdmobMyLowAndroid");
  EXPECT_EQ(low->type(), platform::android::kAdmobLowType);
  normal->call("loadFull", std::string("unit"));
  low->call("loadFull", std::string("unit"));
  step();
  EXPECT_EQ(normalListener->heard(), Heard{"onFullLoadFail No fill."});
  EXPECT_EQ(listener->heard(), Heard{"onFullLoaded"});
  EXPECT_EQ(normal->calls("loadFull").size(), 1u);
  EXPECT_EQ(low->calls("loadFull").size(), 1u);
}

}  // namespace
