#include "game/weapon/tnt_pack.hpp"

#include "engine/core/transform.hpp"
#include "game/weapon/shot.hpp"

namespace Battle {

void TNTPack::TriggerSkill(Controller& controller, int indexSkill) {
  FireWeaponShot(*this, controller, indexSkill, tntTemplate, transform().position());
}

}  // namespace Battle
