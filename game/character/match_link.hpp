#pragma once

#include "match/flow/game_mode.hpp"

namespace Battle {

// The match as the fight sees it: the one road from fighters, and the pieces they fight
// among, to the match layer. Main thread.

// The match state; without a game manager (a bare test scene, a bench) the fight runs.
GAMESTATE MatchState();

}  // namespace Battle
