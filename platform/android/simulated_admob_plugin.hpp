#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "platform/android/java_class_def.hpp"
#include "platform/android/java_object.hpp"
#include "platform/android/simulated_ad_network.hpp"

namespace engine {
class GameObject;
}

namespace platform::android {

class TestBannerStrip;
struct BannerPlacement;

// One command as the plugin took it: the Java method, its descriptor ("(Ljava/lang/String;)V")
// and its arguments as the call record shows them (see describe()).
struct PluginCall {
  std::string method;
  std::string descriptor;
  std::vector<std::string> args;
};

// The maker's AdMob plugin on the simulated phone: the Java class
// "rodove.plugin.myads.adsmob.AdsAdmobMy", built with (activity, listener), the listener
// implementing "rodove.plugin.myads.adsmob.IFAdsAdmobMy". It takes its commands on the
// caller's thread and reports every outcome by calling the listener on a thread of its own,
// as the real plugin does, never inside the command. How it answers comes from the device
// profile's "adNetworks" entry "admob" ("admobLow" for the instance whose listener names
// itself as the low tier's), else it fills every load after a short delay with a test ad.
// A shown interstitial or rewarded ad is a TestAdScreen over the game, a shown banner a
// TestBannerStrip at its place.
//
// The plugin keeps its listener, as Java does; an owner that keeps the plugin must let go of
// it to end the pair. Dropping the plugin stops its thread and drops what was not sent yet.
class SimulatedAdmobPlugin : public JavaObject,
                             public std::enable_shared_from_this<SimulatedAdmobPlugin> {
 public:
  static constexpr const char* kClassName = "rodove.plugin.myads.adsmob.AdsAdmobMy";
  static constexpr const char* kListenerName = "rodove.plugin.myads.adsmob.IFAdsAdmobMy";
  // What a listener's toString contains when it is the low tier's.
  static constexpr const char* kLowTierMark = "Low";
  // The error texts of the failure callbacks.
  static constexpr const char* kNoFill = "No fill.";
  static constexpr const char* kShowFailed = "The ad could not be shown.";

  static JavaClassDef classDef();
  // The plugin objects alive now, oldest first. Any thread.
  static std::vector<std::shared_ptr<SimulatedAdmobPlugin>> instances();

  SimulatedAdmobPlugin(JavaObjectRef listener, int type);
  ~SimulatedAdmobPlugin() override;

  // kAdmobType or kAdmobLowType: which profile entry scripts it.
  int type() const { return network_.type(); }
  // Every command taken, oldest first. Any thread.
  std::vector<PluginCall> calls() const;
  // The commands of one method.
  std::vector<PluginCall> calls(const std::string& method) const;
  // The network behind it; its script is read at each command. Main thread.
  SimulatedAdNetwork& network() { return network_; }
  // Calls the listener's `callback` with `args` on the plugin's thread, as the plugin reports.
  // Any thread but the plugin's.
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
  void showBanner(Format format, const std::string& adsId, const BannerPlacement& placement);
  void hideBanner(Format format);
  TestBannerStrip* strip(Format format);

  JavaObjectRef listener_;
  mutable std::mutex mutex_;
  std::vector<PluginCall> calls_;  // guarded by mutex_
  // The ad unit of the last load per format, for the test ad's text. Main thread.
  std::string unitIds_[5];
  engine::Handle<engine::GameObject> strips_[3];
  // In a window the test ad closes when its close button is pressed, not by the script.
  bool closesByButton_ = false;
  // Last: its thread stops first, so no callback outlives the rest.
  SimulatedAdNetwork network_;
};

}  // namespace platform::android
