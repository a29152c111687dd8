#pragma once

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/ads/ads_process_cb.hpp"
#include "sdk/ads/networks/ads_facade_builder.hpp"
#include "tests/sdk/ads/fakes/fake_ads_adapter.hpp"

namespace ads_fakes {

// Puts one scripted network (as AdMob) behind a new ad facade in a scene that has none, with
// the callback queue its answers go through: the game's ad requests then reach the fake. The
// facade wakes with the network in place, wired as the first scene wires it.
inline FakeAdsAdapter& InstallFakeNetwork(engine::Scene& scene, FakeAdsScript script = {}) {
  scene.create("AdsProcessCB").add<AdsProcessCB>();
  auto& network = scene.create("adapter").add<FakeAdsAdapter>(rodove::sdk::AdsHelper::kAdmob,
                                                              std::move(script));
  rodove::sdk::buildAdsFacade(scene, {&network});
  return network;
}

}  // namespace ads_fakes
