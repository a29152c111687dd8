#pragma once

#include <span>

#include <glm/vec2.hpp>

#include "engine/physics/layers.hpp"

namespace engine {
class Collider;
}

namespace Battle {

class Controller;

// Whom a fighter's sight leaves out besides the fighter itself.
enum class Spared {
  // Every fighter on the layers looked at (bots).
  Nobody,
  // Fighters of the viewer's own kind and whatever is no fighter (mobs, bosses).
  OwnKind,
};

// The one sight query of fighters: the colliders on `layers` in the box of `size` at `centre`
// (not rotated), less the viewer's own hit collider and those `spared`, written to the front
// of `out` with the rest of it cleared. Returns the part filled, which holds until the next
// query into `out`; a fighter's buffer is fixed, so a query allocates nothing.
std::span<engine::Collider* const> SeeInBox(const Controller& viewer, glm::vec2 centre,
                                            glm::vec2 size, engine::LayerMask layers, Spared spared,
                                            std::span<engine::Collider*> out);

}  // namespace Battle
