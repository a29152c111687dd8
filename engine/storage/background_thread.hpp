#pragma once

namespace engine {

// Marks the calling thread as background work (Linux's batch scheduling): woken by the main
// thread, it does not take the CPU from it there and then, only its fair share later. Without
// this, each hand-over of a frame's changes could stall the frame for a whole commit. A no-op
// where the system has no such class.
void runInBackground();

}  // namespace engine
