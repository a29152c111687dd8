#pragma once

#include <memory>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "platform/android/ad_network_script.hpp"
#include "platform/android/device_profile.hpp"
#include "platform/android/simulated_admob_plugin.hpp"
#include "sdk/ads/ads_process_cb.hpp"

namespace admob_rig {

// Scripts the simulated plugin of network `type` for the instances built after.
inline void script(int type, platform::android::AdNetworkScript s) {
  auto profile = platform::android::DeviceProfile::current();
  profile.adNetworks[type] = std::move(s);
  platform::android::DeviceProfile::install(profile);
}

// The plugin object behind the tier of network `type`; null when there is none.
inline std::shared_ptr<platform::android::SimulatedAdmobPlugin> pluginOf(int type) {
  for (auto& plugin : platform::android::SimulatedAdmobPlugin::instances()) {
    if (plugin->type() == type) return plugin;
  }
  return nullptr;
}

template <class Bridge>
Bridge& addBridge(engine::Scene& scene) {
  return scene.create("Bridge").add<Bridge>();
}

inline void addQueue(engine::Scene& scene) {
  scene.create(AdsProcessCB::kObjectName).add<AdsProcessCB>();
}

}  // namespace admob_rig
