#include "sdk/ads/networks/ads_facade_builder.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "sdk/ads/networks/ad_network_list.hpp"

namespace rodove::sdk {

AdsHelper& buildAdsFacade(engine::Scene& scene, const std::vector<AdsBase*>& networks,
                          const std::function<void(AdsHelper&)>& setup) {
  engine::GameObject& object = scene.create("AdsHelper", nullptr, false);
  auto& facade = object.add<AdsHelper>();
  for (AdsBase* network : networks) {
    const AdNetworkEntry* entry = adNetworkOf(network->adsType);
    if (!entry) {
      engine::logWarning("mysdk: ads helper knows no network of type " +
                         std::to_string(network->adsType));
      continue;
    }
    facade.*(entry->slot) = network;
    network->advhelper = &facade;
  }
  if (setup) setup(facade);
  object.setActive(true);
  return facade;
}

std::vector<AdsBase*> createAdNetworks(engine::Scene& scene) {
  std::vector<AdsBase*> networks;
  for (const AdNetworkEntry& entry : adNetworkList()) {
    if (!entry.create) continue;
    if (AdsBase* adapter = entry.create(scene)) {
      scene.keepAcrossLoads(adapter->gameObject());
      networks.push_back(adapter);
    }
  }
  return networks;
}

}  // namespace rodove::sdk
