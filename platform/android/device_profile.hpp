#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/android/ad_network_script.hpp"
#include "platform/android/placement_ad_script.hpp"

namespace platform::android {

// How the phone's consent form answers: the user grants consent, refuses it, or the form
// never comes back.
enum class ConsentAnswer { Granted, Refused, Never };

struct DeviceScreen {
  int width = 0;
  int height = 0;
};

// The simulated phone: what its helper library answers and how. Loaded from the JSON file of
// `--device` (every key optional), else the defaults below.
struct DeviceProfile {
  // Upper case, as the phone reports it; the SDK lower-cases it.
  std::string country = "US";
  std::string language = "en";
  std::string advertisingId = "5d0f2a7c-3b14-4e69-9c8d-71a2e4b6f039";
  // The user opted out of ad tracking: the library answers a zeroed advertising id, and the
  // tracking request is answered "not allowed".
  bool limitedTracking = false;
  ConsentAnswer consent = ConsentAnswer::Granted;
  // The consent record the form returns; empty: the fixed one of the answer below.
  std::string consentString;
  // System memory; the machine's own unless the profile says.
  int memoryMB = 0;
  // Unset: the display's own dpi.
  std::optional<float> dpi;
  // Unset: the engine's reference screen.
  std::optional<DeviceScreen> screen;
  // Unset: the desktop's own network state.
  std::optional<bool> online;
  // Latency of the library's asynchronous answers, real time.
  int answerDelayMs = 150;
  // False: the library takes requests and never answers them.
  bool answers = true;
  // The Android SDK level ("SDK_INT").
  int buildVersion = 33;
  // Conversion data for the attribution stand-in, as JSON object text; empty: none.
  std::string attribution;
  // How each simulated ad network answers, by network type id; a network without an entry
  // takes the defaults of AdNetworkScript.
  std::map<int, AdNetworkScript> adNetworks;
  // How the in-game ad SDKs answer, by the names of their "adNetworks" entries ("odeeo",
  // "gadsme", "adverty"); an SDK without an entry takes the defaults of PlacementAdScript.
  std::map<std::string, PlacementAdScript> placementAds;

  // The script of the in-game ad SDK of that name.
  PlacementAdScript placementAd(const std::string& name) const;

  // The defaults, with the machine's memory.
  static DeviceProfile defaults();

  // The profile in use (a copy). Any thread.
  static DeviceProfile current();
  static void install(DeviceProfile profile);

  // Gives the engine's screen the profile's size and dpi where it sets them. Main thread.
  void applyToScreen() const;

  // The consent record the form returns for `consent`.
  std::string consentRecord() const;
  static constexpr const char* kGrantedRecord = "dunvale-consent:granted:all-purposes";
  static constexpr const char* kRefusedRecord = "dunvale-consent:refused:all-purposes";

  // Bytes of the zeroed advertising id a phone reports under limited tracking.
  static constexpr const char* kZeroAdvertisingId = "00000000-0000-0000-0000-000000000000";
};

// A profile read from a file, or why it could not be: a missing file, one that is not a
// regular file or is larger than engine::kMaxJsonFileBytes (16 MiB), text that is not JSON or
// nests deeper than engine::kMaxJsonDepth, or a value of the wrong kind. Unknown keys are
// logged and ignored.
struct DeviceProfileLoad {
  std::optional<DeviceProfile> profile;
  std::string error;
};

DeviceProfileLoad loadDeviceProfile(const std::filesystem::path& file);
// `source` names the text in messages.
DeviceProfileLoad parseDeviceProfile(std::string_view text, const std::string& source);

}  // namespace platform::android
