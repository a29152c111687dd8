#pragma once

#include "app/options.hpp"

namespace app {

// Runs the game as the options say and returns the process's exit code: 0 after a clean
// quit, 1 when it could not start (no display, an unwritable data folder) or failed on the
// way (the message is on stderr), 2 when a file the command line names cannot be used (a
// remote configuration that is missing or not a JSON object).
int runGame(const Options& options);

}  // namespace app
