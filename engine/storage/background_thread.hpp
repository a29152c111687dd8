#pragma once

namespace engine {

// Marks the calling thread as background work (Linux's batch scheduling, and a nice 10 above the
// thread's own): woken by the main thread, it does not take the CPU from it there and then, only
// its fair share later. Without this, each hand-over of a frame's changes could stall the frame
// for a whole commit. The price: whoever waits for such a thread (the store's save() and quit(),
// a frame whose commit stalled) waits longer on a machine whose cores are all busy. A no-op
// where the system has no such class.
void runInBackground();

}  // namespace engine
