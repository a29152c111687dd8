#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "platform/android/java_class_def.hpp"
#include "platform/android/java_object.hpp"
#include "platform/android/simulated_ad_network.hpp"
#include "platform/android/simulated_admob_plugin.hpp"

namespace engine {
class GameObject;
}

namespace platform::android {

class TestBannerStrip;

// The maker's myTarget plugin on the simulated phone: the Java class
// "rodove.plugin.myads.mytarget.AdsMyTarget", built with (activity, listener), the listener
// implementing "rodove.plugin.myads.mytarget.IFAdsMyTarget". Commands come on the caller's
// thread; every outcome is reported by calling the listener on the plugin's own thread, never
// inside the command. It answers as the device profile's "adNetworks" entry "mytarget" says,
// else with the plugin's test ad (testAdScript). "showBanner" with an id loads that banner
// when it is not there yet and places it; "setBannerPos" moves the strip. A shown
// interstitial or rewarded ad is a TestAdScreen over the game.
//
// The plugin keeps its listener, as Java does; an owner that keeps the plugin must let go of
// it to end the pair. Dropping the plugin stops its thread and drops what was not sent yet.
class SimulatedMyTargetPlugin : public JavaObject,
                                public std::enable_shared_from_this<SimulatedMyTargetPlugin> {
 public:
  static constexpr const char* kClassName = "rodove.plugin.myads.mytarget.AdsMyTarget";
  static constexpr const char* kListenerName = "rodove.plugin.myads.mytarget.IFAdsMyTarget";
  static constexpr const char* kNoFill = "No fill.";
  static constexpr const char* kShowFailed = "The ad could not be shown.";

  static JavaClassDef classDef();
  // The plugin objects alive now, oldest first. Any thread.
  static std::vector<std::shared_ptr<SimulatedMyTargetPlugin>> instances();

  explicit SimulatedMyTargetPlugin(JavaObjectRef listener);
  ~SimulatedMyTargetPlugin() override;

  // Every command taken, oldest first, or those of one method. Any thread.
  std::vector<PluginCall> calls() const;
  std::vector<PluginCall> calls(const std::string& method) const;
  // The network behind it; its script is read at each command. Main thread.
  SimulatedAdNetwork& network() { return network_; }
  // Calls the listener's `callback` with `args` on the plugin's thread. Any thread but the
  // plugin's.
  void callBack(std::string callback, std::vector<JavaValue> args = {});

 private:
  using Format = SimulatedAdNetwork::Format;

  void defineCommands();
  void command(const std::string& method, std::vector<JavaType> params, JavaType result,
               std::function<JavaValue(const std::vector<JavaValue>&)> body);
  // Calls the listener now; the plugin's thread.
  void tell(const std::string& callback, std::vector<JavaValue> args = {});
  void load(Format format, const std::string& adsId);
  bool show(Format format);
  void showBanner(const std::string& adsId, const BannerPlacement& placement);
  TestBannerStrip* strip();

  JavaObjectRef listener_;
  mutable std::mutex mutex_;
  std::vector<PluginCall> calls_;  // guarded by mutex_
  // The ad unit of the last load per format, for the test ad's text. Main thread.
  std::string unitIds_[3];
  engine::Handle<engine::GameObject> strip_;
  // Where the banner was last placed, for "setBannerPos". Main thread.
  std::string bannerText_;
  // In a window the test ad closes when its close button is pressed, not by the script.
  bool closesByButton_ = false;
  // Last: its thread stops first, so no callback outlives the rest.
  SimulatedAdNetwork network_;
};

}  // namespace platform::android
