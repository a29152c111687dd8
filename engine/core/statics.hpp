#pragma once

#include <functional>

namespace engine {

// Resets of process-wide state (singletons' registrations, static queues). The engine runs
// them all when it shuts down, so each test starts from nothing. Register once, from the
// first use of the state:  static const bool r = Statics::onReset([] { ... });
class Statics {
 public:
  static bool onReset(std::function<void()> reset);
  static void resetAll();
};

}  // namespace engine
