#pragma once

namespace engine {

// The development switch: every developer shortcut (the camera-shake key, the add-coins
// button, unmasked identifiers in the log) asks it, so a normal build has none of them. It
// is on in a build configured with -DDUNVALE_DEV=ON and off otherwise; tests may set it,
// and it returns to the build's value when the engine's statics are reset. Main thread.
class Development {
 public:
  static bool enabled();
  static void setEnabled(bool on);
  // What this build was configured with.
  static bool builtForDevelopment();
};

}  // namespace engine
