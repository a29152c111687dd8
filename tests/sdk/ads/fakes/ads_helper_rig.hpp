#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/ads/ads_process_cb.hpp"
#include "sdk/ads/networks/ads_facade_builder.hpp"
#include "sdk/core/sdk_manager.hpp"
#include "tests/sdk/ads/fakes/fake_ads_adapter.hpp"
#include "tests/support/engine_test.hpp"

namespace ads_fakes {

// The network type ids of a rotation list, in order.
inline std::vector<int> typesOf(const std::vector<rodove::sdk::AdsBase*>& list) {
  std::vector<int> types;
  for (const auto* adapter : list) types.push_back(adapter->adsType);
  return types;
}

// The facade over `networks`, wired as the first scene wires it: `setup` sets further scene
// values before it wakes.
inline rodove::sdk::AdsHelper& wakeFacadeOver(
    engine::Scene& scene, const std::vector<FakeAdsAdapter*>& networks,
    const std::function<void(rodove::sdk::AdsHelper&)>& setup = {}) {
  return rodove::sdk::buildAdsFacade(
      scene, std::vector<rodove::sdk::AdsBase*>(networks.begin(), networks.end()), setup);
}

// A scene with the callback queue, an optional start-up object, fake networks and the ad
// facade, built as a scene file would: every scene value set before the facade wakes.
class AdsHelperRig : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene().create("AdsProcessCB").add<AdsProcessCB>();
  }

  rodove::sdk::SDKManager& makeStartUp(int launches = 1) {
    auto& startUp = scene().create("SDKManager").add<rodove::sdk::SDKManager>();
    // The figures the test gives, not the ones start-up read from the store.
    startUp.counSessionGame = launches;
    startUp.flagNewDay = false;
    return startUp;
  }

  FakeAdsAdapter& makeAdapter(int type, FakeAdsScript script = {}) {
    auto& adapter = scene().create("adapter").add<FakeAdsAdapter>(type, script);
    adapters.push_back(&adapter);
    return adapter;
  }

  // The facade with every made adapter in its scene field. `setup` sets further scene values
  // before it wakes; `step` runs its first frame.
  rodove::sdk::AdsHelper& makeFacade(const std::function<void(rodove::sdk::AdsHelper&)>& setup = {},
                                     bool runFirstFrame = true) {
    auto& facade = wakeFacadeOver(scene(), adapters, setup);
    if (runFirstFrame) step();
    return facade;
  }

  std::vector<FakeAdsAdapter*> adapters;
};

}  // namespace ads_fakes
