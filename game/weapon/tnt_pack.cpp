#include "game/weapon/tnt_pack.hpp"

#include "engine/core/game_object.hpp"
#include "game/weapon/shot.hpp"

namespace Battle {

void TNTPack::TriggerSkill(Controller& controller, int indexSkill) {
  FireWeaponShot(*this, controller, indexSkill, tntTemplate, gameObject().position());
}

}  // namespace Battle
