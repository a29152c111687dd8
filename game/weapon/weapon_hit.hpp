#pragma once

#include <optional>

#include "game/character/damage_info.hpp"

namespace Battle {

class Controller;
class Weapon;

// The damage of one weapon step: the wielder's damage plus the weapon's bonus percent of
// it, in integer arithmetic (20 with 15 % gives 23; 23 with 15 % gives 26).
int WeaponStepDamage(int wielderDamage, int damageBonus);

// +1 facing right, -1 left (right when the wielder has no movement).
int FacingOf(const Controller& wielder);

// The hit of combo step `indexSkill` for the wielder, as every weapon sends it: the step
// damage, pushed along the facing (facing, 0) with the step's stun, force and impact sound,
// of the wielder's kind and owned by it. `idSender` is the wielder's controller object for
// hand weapons and its hit collider for shots. None, logged, for a step the weapon lacks.
std::optional<DamageInfo> MakeWeaponHit(const Weapon& weapon, Controller& wielder, int indexSkill,
                                        int idSender);

}  // namespace Battle
