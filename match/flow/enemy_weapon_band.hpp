#pragma once

#include <string>

namespace Battle {

struct WeaponContainerSO;

// The weapon a bot spawned in campaign level `level` holds, drawn from the catalogue: the
// template path of the entry, or "" for none (the bot keeps its default fists).
//   below 15: none; 15 and above 60: any entry;
//   16 to 30: half the time none, else a Sword or GreatSword entry;
//   31 to 60: a Sword or GreatSword entry.
// With no Sword or GreatSword entry in the catalogue the bands that ask for one give none.
std::string EnemyWeaponFor(int level, const WeaponContainerSO& catalogue);

}  // namespace Battle
