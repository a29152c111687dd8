#pragma once

#include <array>
#include <cstdint>
#include <span>

#include <box2d/b2_dynamic_tree.h>

#include "engine/physics/layers.hpp"

class b2Fixture;

namespace engine {

class Collider;

// The fixtures of standalone colliders that have stood still for a while (a level's ground,
// walls and platforms) in a broad-phase tree of their own, and which layers hold any other
// collider. A ray of layers that only still colliders hold walks this tree alone, so its cost
// does not grow with the fighters crowding around it; any other ray walks this tree and then
// the world's, which skips the fixtures found here. Engine-internal; main thread.
class StillColliders {
 public:
  // Standalone colliders join after standing this many steps without moving (a second): one
  // that moves again leaves at once.
  static constexpr int kStillSteps = 50;

  // A collider outside the tree, on `layer`; counted until uncounted.
  void countMoving(int layer);
  void uncountMoving(int layer);
  // Layers holding a collider outside the tree.
  LayerMask movingLayers() const { return movingLayers_; }

  // Puts the fixtures in the tree; their proxy ids go to `proxies`.
  void add(std::span<b2Fixture* const> fixtures, std::span<std::int32_t> proxies);
  void remove(std::span<const std::int32_t> proxies);

  const b2DynamicTree& tree() const { return tree_; }
  // The fixture of a proxy of the tree.
  b2Fixture* fixture(std::int32_t proxy) const {
    return static_cast<b2Fixture*>(tree_.GetUserData(proxy));
  }

 private:
  b2DynamicTree tree_;
  std::array<int, Layers::kCount> moving_{};
  LayerMask movingLayers_ = 0;
};

}  // namespace engine
