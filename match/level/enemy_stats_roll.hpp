#pragma once

#include "game/character/stats.hpp"

namespace Battle {

// The levels of a spawned enemy, drawn around the player's saved stats level `playerLevel`
// by the band of the campaign level `levelSelect` (the engine's random source; ranges include
// both ends):
//   up to 10:  30 in 100: a + 1..3, else a - 1..3
//   11 to 30:  half: a + 2..4, else a - 0..2
//   31 to 60:  half: a + 2..5, else a
//   above 60:  70 in 100: a + 2..7, else a
// The drawn a is split into a health level h from a / 2 (toward zero) to a - 1 (just a / 2
// when that range is empty) and a strength level a - h; the overall level is 1. So a player
// at level 2 in level 1 meets enemies of a = -1..5 without 2, and a = 1 gives health 0 and
// strength 1.
Stats RollEnemyStats(int playerLevel, int levelSelect);

}  // namespace Battle
