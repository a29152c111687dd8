#pragma once

#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/character/damage_info.hpp"

namespace Battle {

class Boss;
class Projectile;

// One projectile a boss fires (an arrow, a fireball of its orb, a rocket): the template
// ("Projectile/<Name>"), where it appears, the way it flies and the hit it carries.
struct BossShot {
  std::string_view projectileTemplate;
  glm::vec3 from{0.0f};
  // Unit vector of the flight (see AimAt and DirectionAt).
  glm::vec2 direction{1.0f, 0.0f};
  DamageInfo hit;
  // Taken from the "Projectile" pool and given back by itself. A shot that is not pooled (a
  // rocket) is made new and destroys itself at the end of its flight.
  bool pooled = true;
};

// Fires the shot: the projectile appears at `from` under the boss's own parent, so the boss's
// level takes it along when it ends (a pooled shot goes back to its pool then, nothing flies
// on into the next match); it stops only at the boss's targets and the ground, never at the
// other bosses, and holds in the air through the match pause as every projectile does. Null,
// logged with the boss's name, when the template makes no projectile. Main thread.
Projectile* FireBossShot(Boss& boss, const BossShot& shot);

// The hit of a boss's shot: the boss's damage divided by `damageDivisor` (integer division:
// 23 / 5 gives 4), sent from the boss's hit collider; the rest stays zero for the caller.
DamageInfo BossShotHit(const Boss& boss, int damageDivisor = 1);

// The unit vector from `from` towards `to` in the plane (an aimed shot); `same` when they
// stand at one point.
glm::vec2 AimAt(const glm::vec3& from, const glm::vec3& to, glm::vec2 same = {1.0f, 0.0f});

// The unit vector `degrees` counter-clockwise from +x: -90 straight down.
glm::vec2 DirectionAt(float degrees);

}  // namespace Battle
