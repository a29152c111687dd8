#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "platform/android/ad_network_script.hpp"
#include "platform/android/device_profile.hpp"
#include "platform/android/simulated_admob_plugin.hpp"
#include "sdk/ads/ads_process_cb.hpp"
#include "sdk/ads/networks/admob/ads_admob_my.hpp"
#include "tests/sdk/ads/fakes/fake_ads_helper_hooks.hpp"
#include "tests/support/engine_test.hpp"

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

// The facade side an adapter reads, kept on an object of its own.
struct HooksHolder : engine::Component {
  ads_fakes::FakeAdsHelperHooks hooks{false};
};

// An adapter made by its CreateInScene over its plugin scripted by `pluginScript` (the
// profile entry of network `type`), told its facade side and initialised.
template <class Adapter>
Adapter& makeAdapter(engine::Scene& scene, int type,
                     const platform::android::AdNetworkScript& pluginScript) {
  script(type, pluginScript);
  auto& adapter = *static_cast<Adapter*>(Adapter::CreateInScene(scene));
  adapter.advhelper = &adapter.gameObject().template add<HooksHolder>().hooks;
  adapter.InitAds();
  return adapter;
}

// The AdMob adapter over the simulated plugin scripted by `pluginScript`, its facade side's
// configuration set by `configure`, initialised and hearing its bridge.
inline rodove::sdk::AdsAdmobMy& makeAdmob(engine::Scene& scene,
                                          const platform::android::AdNetworkScript& pluginScript,
                                          const std::function<void(ObjectAdsCf&)>& configure = {}) {
  script(platform::android::kAdmobType, pluginScript);
  auto& adapter =
      *static_cast<rodove::sdk::AdsAdmobMy*>(rodove::sdk::AdsAdmobMy::CreateInScene(scene));
  auto& holder = adapter.gameObject().add<HooksHolder>();
  if (configure) configure(holder.hooks.currConfig);
  adapter.advhelper = &holder.hooks;
  adapter.InitAds();
  return adapter;
}

// A test of the AdMob adapter over the simulated plugin: the callback queue, the adapter made
// and run to its first frame, a callback that writes down its states, the plugin's commands.
class AdmobTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    addQueue(scene());
  }
  rodove::sdk::AdsAdmobMy& make(const platform::android::AdNetworkScript& pluginScript,
                                const std::function<void(ObjectAdsCf&)>& configure = {}) {
    rodove::sdk::AdsAdmobMy& adapter = makeAdmob(scene(), pluginScript, configure);
    step();
    return adapter;
  }
  rodove::sdk::AdCallBack rec() {
    return [this](rodove::sdk::AD_State s) { seen.push_back(s); };
  }
  // The ad units the plugin was asked for by `command`, in order.
  static std::vector<std::string> loads(const char* command = "loadFull") {
    std::vector<std::string> ids;
    for (const auto& call : pluginOf(platform::android::kAdmobType)->calls(command)) {
      ids.push_back(call.args.at(0).substr(1, call.args.at(0).size() - 2));
    }
    return ids;
  }

  std::vector<rodove::sdk::AD_State> seen;
};

}  // namespace admob_rig
