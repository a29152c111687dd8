#pragma once

namespace app {

// Headless, the job-control signals stand for the phone's trips to the background: SIGTSTP
// sends the game to the simulated background instead of stopping the process, SIGCONT brings
// it back. The frame loop hands them on between frames (handOnLifecycleSignals), since a
// signal handler may only set a flag.
void installLifecycleSignals();
// Tells the simulated phone of the signals that came since the last call, in the order a
// trip makes: away first, then back. Main thread.
void handOnLifecycleSignals();

}  // namespace app
