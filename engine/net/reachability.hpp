#pragma once

#include <functional>
#include <optional>

namespace engine {

// Whether the network can be reached. On the desktop that is the machine's own state: an
// interface that is up, is not the loopback and carries the default route. A device profile
// may fix the answer (to show the offline paths), and tests inject their own probe.
// Main thread.
class Reachability {
 public:
  using Probe = std::function<bool()>;

  static bool isReachable();

  // A fixed answer instead of the machine's state; nothing goes back to probing.
  static void setOverride(std::optional<bool> reachable);
  // Replaces the machine's probe (null: the machine's again). The override still wins.
  static void setProbe(Probe probe);

  // The desktop's own state, read from the routing table and the interfaces.
  static bool desktopHasRoute();
};

}  // namespace engine
