#pragma once

namespace Battle {

// Which stat an upgrade raises. The second name is spelled as the saved game and the
// layouts know it.
enum class StatType { HEALTH = 0, SRENGTH = 1 };

}  // namespace Battle
