#pragma once

#include <memory>
#include <vector>

#include "platform/android/java_class_def.hpp"
#include "platform/android/simulated_my_target_plugin.hpp"

namespace platform::android {

// The maker's Yandex plugin on the simulated phone: the Java class
// "rodove.plugin.myads.myyandex.AdsMyYandex", built with (activity, listener), the listener
// implementing "rodove.plugin.myads.myyandex.IFAdsMyYandex". It takes the myTarget plugin's
// commands and makes its callbacks (see SimulatedMyTargetPlugin), as the device profile's
// "adNetworks" entry "yandex" says, else with the plugin's test ad. The game's Yandex bridge
// never builds it.
class SimulatedYandexPlugin final : public SimulatedMyTargetPlugin {
 public:
  static constexpr const char* kClassName = "rodove.plugin.myads.myyandex.AdsMyYandex";
  static constexpr const char* kListenerName = "rodove.plugin.myads.myyandex.IFAdsMyYandex";

  static JavaClassDef classDef();
  // The plugin objects alive now, oldest first. Any thread.
  static std::vector<std::shared_ptr<SimulatedYandexPlugin>> instances();

  explicit SimulatedYandexPlugin(JavaObjectRef listener);
};

}  // namespace platform::android
