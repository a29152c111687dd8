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

// The maker's AdMob plugin on the simulated phone: the Java class
// "rodove.plugin.myads.adsmob.AdsAdmobMy", built with (activity, listener), the listener
// implementing "rodove.plugin.myads.adsmob.IFAdsAdmobMy". It takes its commands on the
// caller's thread and reports every outcome by calling the listener on a thread of its own,
// as the real plugin does, never inside the command. How it answers comes from the device
// profile's "adNetworks" entry "admob" ("admobLow" for the instance whose listener names
// itself as the low tier's), else it fills every load after a short delay with a test ad.
// A shown interstitial or rewarded ad is a TestAdScreen over the game, a shown banner a
// TestBannerStrip at its place (see SimulatedPlugin).
class SimulatedAdmobPlugin : public SimulatedPlugin {
 public:
  static constexpr const char* kClassName = "rodove.plugin.myads.adsmob.AdsAdmobMy";
  static constexpr const char* kListenerName = "rodove.plugin.myads.adsmob.IFAdsAdmobMy";
  // What a listener's toString contains when it is the low tier's.
  static constexpr const char* kLowTierMark = "Low";

  static JavaClassDef classDef();
  // The plugin objects alive now, oldest first. Any thread.
  static std::vector<std::shared_ptr<SimulatedAdmobPlugin>> instances();

  SimulatedAdmobPlugin(JavaObjectRef listener, int type);
  ~SimulatedAdmobPlugin() override;

 private:
  void defineCommands();
  void load(Format format, const std::string& adsId);
  bool show(Format format);
  void showBanner(Format format, const std::string& adsId, const BannerPlacement& placement);
  void hideBanner(Format format);
  TestBannerStrip* strip(Format format);

  engine::Handle<engine::GameObject> strips_[3];
};

}  // namespace platform::android
