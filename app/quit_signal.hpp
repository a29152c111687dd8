#pragma once

namespace app {

// SIGINT and SIGTERM ask the game to quit: the frame loop sees it between frames and quits
// the engine cleanly (stored state is saved), instead of the process dying mid-frame.
void installQuitSignals();
bool quitSignalled();

}  // namespace app
