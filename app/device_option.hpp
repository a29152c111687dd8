#pragma once

#include <string>

#include "app/options.hpp"

namespace app {

// Installs the simulated phone the options ask for (the default phone without --device).
// Returns an empty text, or why the profile could not be used; the caller exits with the
// command-line error code then. Before the engine starts.
std::string installDevice(const Options& options);

// Gives the running engine the phone's screen, dpi and network state where the profile sets
// them. After the window is up, so the phone's dpi wins over the display's.
void applyDeviceToEngine();

}  // namespace app
