#include "engine/physics/still_colliders.hpp"

#include <box2d/b2_fixture.h>

namespace engine {

void StillColliders::countMoving(int layer) {
  if (moving_[static_cast<std::size_t>(layer)]++ == 0) movingLayers_ |= Layers::bit(layer);
}

void StillColliders::uncountMoving(int layer) {
  if (--moving_[static_cast<std::size_t>(layer)] == 0) movingLayers_ &= ~Layers::bit(layer);
}

void StillColliders::add(std::span<b2Fixture* const> fixtures, std::span<std::int32_t> proxies) {
  for (std::size_t i = 0; i < fixtures.size(); ++i) {
    // The collider's shapes are polygons and circles: one child each.
    proxies[i] = tree_.CreateProxy(fixtures[i]->GetAABB(0), fixtures[i]);
  }
}

void StillColliders::remove(std::span<const std::int32_t> proxies) {
  for (std::int32_t proxy : proxies) tree_.DestroyProxy(proxy);
}

}  // namespace engine
