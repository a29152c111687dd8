#pragma once

#include "engine/core/scene.hpp"
#include "platform/android/ad_network_script.hpp"
#include "platform/android/device_profile.hpp"
#include "platform/ironsource/iron_source_agent.hpp"
#include "sdk/ads/networks/ironsource/ads_iron.hpp"

namespace iron_rig {

// Scripts the SDK of the next run.
inline void script(platform::android::AdNetworkScript s) {
  auto profile = platform::android::DeviceProfile::current();
  profile.adNetworks[platform::android::kIronSourceType] = std::move(s);
  platform::android::DeviceProfile::install(profile);
}

// Starts the run afresh: no SDK, no listeners, no one-time steps done.
inline void freshRun() {
  platform::ironsource::IronSource::shutdown();
  rodove::sdk::AdsIron::isInitAds = false;
  rodove::sdk::AdsIron::isCallInit = false;
}

inline platform::ironsource::IronSourceAgent& agent() {
  return platform::ironsource::IronSource::Agent();
}

}  // namespace iron_rig
