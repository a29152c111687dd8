#pragma once

#include <vector>

#include "sdk/ads/ads_helper.hpp"

namespace engine {
class Scene;
}

namespace rodove::sdk {

// One network the ad facade knows: its type id, the facade's scene field that holds its
// adapter, and the factory that builds the adapter on an object of its own (null while the
// network has no adapter). An adapter is its folder (adapter, bridge, native proxy) plus its
// line in adNetworkList().
struct AdNetworkEntry {
  int type;
  AdsBase* AdsHelper::*slot;
  AdsBase* (*create)(engine::Scene& scene);
};

// Every network, in the order the facade registers them.
const std::vector<AdNetworkEntry>& adNetworkList();
// The entry of `type`; null for a type the facade does not know.
const AdNetworkEntry* adNetworkOf(int type);

}  // namespace rodove::sdk
