#pragma once

#include <map>
#include <string>

namespace engine {
class Camera;
}

namespace platform::gadsme {

// The stand-in of the billboard SDK's global side: its start, its camera, the user's consent
// and its boolean settings. What it was told is kept for tests; the consent string is the
// user's record, so only its length reaches the log. Main thread.
class GadsmeSdk {
 public:
  struct Recorded {
    bool initialized = false;
    engine::Camera* camera = nullptr;
    std::string consent;
    std::map<std::string, bool> settings;
    int clicks = 0;
  };

  static void Init();
  static bool isInitialized();
  static void setCamera(engine::Camera* camera);
  static void setConsent(const std::string& consent);
  static void setSetting(const std::string& name, bool value);
  // A placement was clicked: counted (a phone would open its link).
  static void countClick();

  static Recorded recorded();
};

}  // namespace platform::gadsme
