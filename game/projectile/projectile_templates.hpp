#pragma once

namespace Battle {

// Registers the projectile templates: one per content file projectiles/<Name>.json under the
// assets folder, as the resource path "Projectile/<Name>" ("Projectile/Arrow",
// "Projectile/Bomb", "Projectile/FireBall", "Projectile/Rocket", and the boss laser
// "Projectile/Beam", which is not pooled). Arrows, bombs and fireballs are spawned from the
// "Projectile" pool under these paths; rockets and the beam are instantiated by their boss.
// Called by registerWeaponTemplates; once after building each engine. Main thread.
void registerProjectileTemplates();

}  // namespace Battle
