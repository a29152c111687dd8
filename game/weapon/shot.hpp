#pragma once

#include <string_view>

#include <glm/vec3.hpp>

namespace Battle {

class Controller;
class Projectile;
class Weapon;

// Fires a projectile of a ranged weapon's step: one of `projectileTemplate` from the
// "Projectile" pool at `from`, initialised with the facing and the step's hit as the
// wielder's hit collider sends it. Null, logged, when the step or the projectile is missing.
Projectile* FireWeaponShot(const Weapon& weapon, Controller& wielder, int indexSkill,
                           std::string_view projectileTemplate, const glm::vec3& from);

}  // namespace Battle
