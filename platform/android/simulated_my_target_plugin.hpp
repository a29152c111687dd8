#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "platform/android/java_class_def.hpp"
#include "platform/android/simulated_plugin.hpp"

namespace engine {
class GameObject;
}

namespace platform::android {

class TestBannerStrip;
struct BannerPlacement;

// The maker's myTarget plugin on the simulated phone: the Java class
// "rodove.plugin.myads.mytarget.AdsMyTarget", built with (activity, listener), the listener
// implementing "rodove.plugin.myads.mytarget.IFAdsMyTarget". Commands come on the caller's
// thread; every outcome is reported by calling the listener on the plugin's own thread, never
// inside the command. It answers as the device profile's "adNetworks" entry "mytarget" says,
// else with the plugin's test ad (testAdScript). "showBanner" with an id loads that banner
// when it is not there yet and places it; "setBannerPos" moves the strip. A shown
// interstitial or rewarded ad is a TestAdScreen over the game (see SimulatedPlugin).
class SimulatedMyTargetPlugin : public SimulatedPlugin {
 public:
  static constexpr const char* kClassName = "rodove.plugin.myads.mytarget.AdsMyTarget";
  static constexpr const char* kListenerName = "rodove.plugin.myads.mytarget.IFAdsMyTarget";

  static JavaClassDef classDef();
  // The plugin objects alive now, oldest first. Any thread.
  static std::vector<std::shared_ptr<SimulatedMyTargetPlugin>> instances();

  explicit SimulatedMyTargetPlugin(JavaObjectRef listener);
  ~SimulatedMyTargetPlugin() override;

 protected:
  // Another of the maker's plugins built on the myTarget plugin's commands and callbacks: its
  // Java class, network type id and the name its test ads show.
  struct Twin {
    const char* className;
    int type;
    const char* networkName;
  };
  SimulatedMyTargetPlugin(const Twin& twin, JavaObjectRef listener);

 private:
  void defineCommands();
  void showBanner(const std::string& adsId, const BannerPlacement& placement);
  TestBannerStrip* strip();

  engine::Handle<engine::GameObject> strip_;
  // The text of the banner last placed, for "setBannerPos". Main thread.
  std::string bannerText_;
  const std::string networkName_;
};

}  // namespace platform::android
