#pragma once

#include <functional>
#include <vector>

#include "sdk/ads/ads_helper.hpp"

namespace engine {
class Scene;
}

namespace rodove::sdk {

// The one way the ad facade meets its networks, as a scene file builds it: the facade's
// object made inactive, each network put in its scene field (adNetworkList) and told its
// facade, `setup` for further scene values, then the object woken, so that the facade's
// creation sees every adapter. The networks must live as long as the facade. Main thread.
AdsHelper& buildAdsFacade(engine::Scene& scene, const std::vector<AdsBase*>& networks,
                          const std::function<void(AdsHelper&)>& setup = {});

// An adapter of every network of adNetworkList() that has one, each on an object of its own
// kept across scene loads. Main thread.
std::vector<AdsBase*> createAdNetworks(engine::Scene& scene);

}  // namespace rodove::sdk
