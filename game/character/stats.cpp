/*
 * Builds a fighter's levels from three given values, stored unchecked.
 */
#include "game/character/stats.hpp"

namespace Battle {

Stats::Stats(int level, int healthLevel, int strengthLevel)
    : level(level), healthLevel(healthLevel), strengthLevel(strengthLevel) {}

}  // namespace Battle
