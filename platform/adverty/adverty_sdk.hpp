#pragma once

#include <optional>
#include <string>

#include "engine/core/event.hpp"

namespace engine {
class Camera;
}

namespace platform::adverty {

class AdvertyUnit;

// The stand-in of the other billboard SDK's global side: its settings, the user data, its
// start and its events. The API key is a credential and the consent string the user's
// record: neither reaches the log (whether a key was given, and the string's length, do).
// Main thread; every event is raised there.
class AdvertySdk {
 public:
  enum class Platform { Mobile, Standalone };
  struct Settings {
    bool sandboxMode = false;
    Platform platform = Platform::Mobile;
    bool restrictUserData = false;
    std::string apiKey;
    engine::Camera* mainCamera = nullptr;
  };
  struct UserData {
    std::string ageSegment = "unknown";
    std::string gender = "unknown";
    std::optional<std::string> consentString;
  };
  struct Recorded {
    bool initialized = false;
    Settings settings;
    UserData userData;
  };

  static Settings& settings();
  // Starts a session, activated a frame later. The stand-in needs no API key.
  static void Init(const UserData& userData, const void* unused);
  static bool isInitialized();
  static void UpdateUserData(const UserData& userData);
  static void setMainCamera(engine::Camera* camera);

  static engine::Event<>& sessionActivated();
  static engine::Event<>& sessionActivationFailed();
  static engine::Event<>& sessionTerminated();
  static engine::Event<AdvertyUnit&>& unitActivated();
  static engine::Event<AdvertyUnit&>& unitActivationFailed();
  static engine::Event<AdvertyUnit&>& unitDeactivated();
  static engine::Event<AdvertyUnit&>& unitViewed();
  static engine::Event<AdvertyUnit&>& adDelivered();
  static engine::Event<AdvertyUnit&>& adCompleted();

  static Recorded recorded();
};

}  // namespace platform::adverty
