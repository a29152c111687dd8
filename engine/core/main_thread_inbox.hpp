#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// Work handed to the main thread by other threads. Any thread may post; the engine runs the
// posted work in order at the start of the next frame. Work posted while the inbox is being
// drained waits for the next frame.
class MainThreadInbox {
 public:
  static void post(std::function<void()> work);
  static std::size_t pending();
  // Main thread.
  static void drain();
  static void clear();
};

}  // namespace engine
