#pragma once

#include <optional>
#include <string>

#include "engine/core/event.hpp"

namespace platform::odeeo {

// The stand-in of the audio-ad SDK's global side: initialisation, the user's consent and the
// application's pause hook. What it was told is kept for tests and the log; the application
// key is a credential, so only whether one was given is kept or logged. Main thread.
class OdeeoSdk {
 public:
  // What the SDK has been told so far.
  struct Recorded {
    bool initialized = false;
    bool keyGiven = false;
    std::string packageName;
    // Nothing until the consent is given.
    std::optional<bool> consentGranted;
    std::string consentString;
    bool paused = false;
  };

  // Raised on the main thread a frame after initialize(): finished, or failed with a reason
  // (a second initialize() fails).
  static engine::Event<>& onInitializationFinished();
  static engine::Event<std::string>& onInitializationFailed();

  static void initialize(const std::string& appKey, const std::string& packageName);
  static bool isInitialized();
  static void setConsent(bool granted, const std::string& consentString);
  static void onApplicationPause(bool paused);

  static Recorded recorded();
};

}  // namespace platform::odeeo
