#include "game/character/sight.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "game/character/combat.hpp"
#include "game/character/controller.hpp"
#include "game/character/core.hpp"

namespace Battle {

std::span<engine::Collider* const> SeeInBox(const Controller& viewer, glm::vec2 centre,
                                            glm::vec2 size, engine::LayerMask layers, Spared spared,
                                            std::span<engine::Collider*> out) {
  std::fill(out.begin(), out.end(), nullptr);
  const int found = engine::PhysicsWorld::instance().overlapBox(centre, size, 0.0f, layers, out);
  const Combat* own = viewer.core ? viewer.core->combat : nullptr;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < static_cast<std::size_t>(found); ++i) {
    engine::Collider* seen = out[i];
    out[i] = nullptr;
    if (!seen || (own && own->IsSelfCollider(*seen))) continue;
    if (spared == Spared::OwnKind) {
      const Combat* combat = seen->gameObject().get<Combat>();
      if (!combat || combat->getType() == viewer.characterType) continue;
    }
    out[kept++] = seen;
  }
  return out.first(kept);
}

}  // namespace Battle
