#pragma once

namespace platform::firebase {

// The configuration service's default app. Its services (analytics, messaging, remote
// configuration) answer only once it has been created, as on a phone, so a caller that
// skips the start-up sequence finds out. Main thread.
class FirebaseApp {
 public:
  // Creates the default app; later calls keep the one there is.
  static void createDefault();
  static bool defaultExists();
};

}  // namespace platform::firebase
