#pragma once

// The application's constants. Only the version code stands here yet; the game id, the store
// link formats and the server addresses join with the game keys.
class AppConfig {
 public:
  // The version code of this build, stored on the first launch.
  static constexpr int verapp = 10;
};
