#include "game/weapon/melee.hpp"

#include <array>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "game/character/controller.hpp"
#include "game/character/i_damage.hpp"
#include "game/weapon/weapon_hit.hpp"

namespace Battle {

void Melee::TriggerSkill(Controller& controller, int indexSkill) {
  const auto hit =
      MakeWeaponHit(*this, controller, indexSkill, controller.gameObject().instanceId());
  if (!hit) return;
  const glm::vec2 wielder(controller.gameObject().position());
  const glm::vec2 centre =
      wielder + glm::vec2(offsetBox.x * static_cast<float>(FacingOf(controller)), offsetBox.y);
  // A fresh buffer each swing, on the stack: one swing allocates nothing.
  std::array<engine::Collider*, kMaxVictims> found{};
  // The wielder's targets first: a mob's fist, shared with the bots, must not even push
  // another mob.
  const engine::LayerMask wielderTargets = controller.TargetLayers();
  const engine::LayerMask mask = wielderTargets ? wielderTargets : targetLayer;
  const int count =
      engine::PhysicsWorld::instance().overlapBox(centre, sizeDamageBox, 0.0f, mask, found);
  for (int i = 0; i < count; ++i) {
    if (IDamage* receiver = found[static_cast<std::size_t>(i)]->gameObject().get<IDamage>()) {
      receiver->TakeDamage(*hit);
    }
  }
}

}  // namespace Battle
