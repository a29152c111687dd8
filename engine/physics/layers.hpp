#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

// One bit per layer index; a collider is on layer i when its object's `layer` is i.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;

// Named physics layers and which pairs of them collide. Layer 0 is "Default"; the game names
// the rest at start-up. Every pair collides until told otherwise. Main thread. The table is
// process-wide and goes back to its defaults when the engine shuts down.
class Layers {
 public:
  static constexpr int kCount = 32;
  static constexpr int kDefault = 0;

  // Gives the next unnamed index the name and returns it; a name already given returns its
  // index. Returns -1 (and logs) when the name is empty or all indices are taken.
  static int add(std::string_view name);
  // -1 for a name nobody gave.
  static int indexOf(std::string_view name);
  // Empty for an unnamed or out-of-range index.
  static std::string_view nameOf(int index);

  // The mask of the named layers; an unknown name is logged and left out.
  static LayerMask maskOf(std::initializer_list<std::string_view> names);
  static constexpr LayerMask bit(int index) {
    return index >= 0 && index < kCount ? LayerMask{1} << index : LayerMask{0};
  }
  static constexpr bool contains(LayerMask mask, int index) { return (mask & bit(index)) != 0; }

  // Both directions at once; an out-of-range index is logged and ignored.
  static void setCollides(int a, int b, bool collide);
  static bool collides(int a, int b);

  // Moves on every change of the collision table, so the world knows to re-filter contacts.
  static std::uint32_t revision();
};

}  // namespace engine
