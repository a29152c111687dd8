#pragma once

namespace Battle {

// The coins of the next stat upgrade at an overall level: the whole part of 2 x level cubed
// (in single precision) + 200, so level 2 costs 216 and level 10 costs 2200. Worked out in 64
// bits and kept within 0 and the 32-bit maximum, so a huge or damaged level can never give a
// negative price that would pay the player for an upgrade.
int UpgradePrice(int level);

}  // namespace Battle
