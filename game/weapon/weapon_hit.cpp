/*
 * Builds the hit that hand weapons and shots both send, so damage, direction and stun follow one
 * rule whatever the weapon. The wielder gives base damage, facing and ownership; the weapon gives
 * its bonus and the chosen step.
 */
#include "game/weapon/weapon_hit.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/character/controller.hpp"
#include "game/character/core.hpp"
#include "game/character/movement.hpp"
#include "game/character/weapon.hpp"

namespace Battle {

int WeaponStepDamage(int wielderDamage, int damageBonus) {
  // Multiplied before dividing, as 50 / 100 alone would be 0: 7 with a bonus of 50 gives 7 + 350 /
  // 100 = 10, the half being cut off.
  return wielderDamage + wielderDamage * damageBonus / 100;
}

int FacingOf(const Controller& wielder) {
  if (wielder.core && wielder.core->movement) return wielder.core->movement->facingDirection;
  return 1;
}

std::optional<DamageInfo> MakeWeaponHit(const Weapon& weapon, Controller& wielder, int indexSkill,
                                        int idSender) {
  // With three steps, 0 to 2 pass; the check must precede the indexing below.
  if (indexSkill < 0 || indexSkill >= static_cast<int>(weapon.moveSets.size())) {
    engine::logError("weapon '" + weapon.gameObject().name() + "' has no combo step " +
                     std::to_string(indexSkill) + "; the swing hits nothing");
    return std::nullopt;
  }
  const MoveSetInfo& step = weapon.moveSets[static_cast<std::size_t>(indexSkill)];
  DamageInfo hit;
  hit.damage = WeaponStepDamage(wielder.stats.damage, weapon.damageBonus);
  hit.idSender = idSender;
  hit.hitDirection = {static_cast<float>(FacingOf(wielder)), 0.0f};
  hit.stunForce = step.stunForce;
  hit.stunTime = step.stunTime;
  hit.impactSound = step.impactSound;
  hit.characterType = wielder.characterType;
  hit.owner = wielder.handleAs<Controller>();
  return hit;
}

}  // namespace Battle
