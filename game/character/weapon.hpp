#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "game/character/move_set_info.hpp"

namespace Battle {

class Character;
class Controller;

// The held weapon instance, a child of the wielder's hand. The concrete weapons decide what a
// combo step does. Main thread.
class Weapon : public engine::Component {
 public:
  // Percent added to the wielder's damage.
  int damageBonus = 0;
  // Reach in world units; fighters compare squared distances against its square.
  float attackRange = 1.0f;
  // Catalogue flag; fighting code does not read it.
  bool isAvailable = true;
  // The combo steps in order; at least one.
  std::vector<MoveSetInfo> moveSets;

  // Performs combo step `indexSkill` for the wielder (from the attack clip's TriggerSkill).
  virtual void TriggerSkill(Controller& controller, int indexSkill) = 0;
  // Does nothing here: a weapon that needs its wielder when taken up overrides it.
  virtual void OnEquip(Character& /*character*/) {}
  // Before the instance is destroyed by the next equip.
  virtual void OnUnequip() {}
  // Nothing calls it.
  virtual void OnUpdate() {}
};

}  // namespace Battle
