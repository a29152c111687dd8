#pragma once

namespace Battle {

// The match state every fighter reads each tick: fighters act and the player's input is
// sampled only while RUNNING.
enum class GAMESTATE { RUNNING = 0, PAUSE = 1, STOP = 2 };

enum class GAMEMODE { CAMPAIGN = 0, BOSS = 1 };

}  // namespace Battle
