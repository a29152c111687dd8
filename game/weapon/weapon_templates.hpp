#pragma once

namespace Battle {

// Registers the weapon templates: one per content file weapons/<Name>.json under the assets
// folder, as the resource path "Weapon/<Name>" (the paths the weapon catalogue names), and
// with them the projectile templates the weapons fire (registerProjectileTemplates).
// Templates go with the engine that held them, so the game calls this once after building
// each engine, before any fighter equips a weapon. Main thread.
void registerWeaponTemplates();

}  // namespace Battle
