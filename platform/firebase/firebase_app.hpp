#pragma once

#include <functional>

#include "platform/firebase/dependency_status.hpp"

namespace platform::firebase {

// The configuration service's default app. Its services (analytics, messaging, remote
// configuration) answer only once it has been created, as on a phone, so a caller that
// skips the start-up sequence finds out.
class FirebaseApp {
 public:
  // Checks (and on a phone would fix) what the services need; `done` runs on a worker
  // thread with the status of StandInSettings. Main thread.
  static void checkAndFixDependencies(std::function<void(DependencyStatus)> done);
  // Creates the default app; later calls keep the one there is. Any thread.
  static void createDefault();
  static bool defaultExists();
};

}  // namespace platform::firebase
