#pragma once

#include <memory>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "platform/android/ad_network_script.hpp"
#include "platform/android/device_profile.hpp"
#include "platform/android/simulated_my_target_plugin.hpp"
#include "sdk/ads/ads_helper_hooks.hpp"
#include "sdk/ads/networks/mytarget/ads_my_target.hpp"
#include "sdk/ads/networks/mytarget/ads_my_target_bridge.hpp"

namespace mytarget_rig {

using platform::android::AdNetworkScript;
using platform::android::SimulatedMyTargetPlugin;
using rodove::sdk::AdsMyTarget;
using rodove::sdk::AdsMyTargetBridge;

// Scripts the simulated plugin for the instances built after.
inline void script(AdNetworkScript s) {
  auto profile = platform::android::DeviceProfile::current();
  profile.adNetworks[platform::android::kMyTargetType] = std::move(s);
  platform::android::DeviceProfile::install(profile);
}

// The plugin object behind the bridge; null when there is none.
inline std::shared_ptr<SimulatedMyTargetPlugin> plugin() {
  auto all = SimulatedMyTargetPlugin::instances();
  return all.empty() ? nullptr : all.back();
}

// The floors of the adapter: its configuration strings and default ids.
struct Floors {
  std::string banner{}, full{}, gift{};
  std::string bannerId = "mt-banner-default", fullId = "mt-full-default",
              giftId = "mt-gift-default";
};

// The adapter over `hooks`' configuration, set up as the first scene sets it up, past its
// first frame's start: the ladders built and the bridge's events heard. A bridge and an
// adapter made before go first, so the new plugin reads the script installed now.
inline AdsMyTarget& make(engine::Scene& scene, rodove::sdk::AdsHelperHooks& hooks,
                         const Floors& floors, bool withBridge = true) {
  for (AdsMyTarget* old : scene.findAll<AdsMyTarget>(true)) scene.destroy(old->gameObject());
  if (AdsMyTargetBridge* old = AdsMyTargetBridge::Instance()) scene.destroy(old->gameObject());
  scene.removeDestroyed();
  hooks.currConfig.mytargetStepFloorECPMBanner = floors.banner;
  hooks.currConfig.mytargetStepFloorECPMFull = floors.full;
  hooks.currConfig.mytargetStepFloorECPMGift = floors.gift;
  AdsMyTarget* adapter = nullptr;
  if (withBridge) {
    adapter = static_cast<AdsMyTarget*>(AdsMyTarget::create(scene));
  } else {
    adapter = &scene.create("AdsMyTarget").add<AdsMyTarget>();
  }
  adapter->advhelper = &hooks;
  // setXxxId takes ids of more than 3 characters only; an unset default is set by hand.
  adapter->bannerId = floors.bannerId;
  adapter->fullId = floors.fullId;
  adapter->giftId = floors.giftId;
  scene.runPendingStarts();
  return *adapter;
}

}  // namespace mytarget_rig
