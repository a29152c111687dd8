#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>

#include "platform/firebase/dependency_status.hpp"

namespace platform::firebase {

// How the configuration stand-in answers on this machine. The command line fills it
// (--remote-config, and the device profile's delay); tests set each knob. Main thread: the
// services copy what they need when an operation starts.
struct StandInSettings {
  DependencyStatus dependencyStatus = DependencyStatus::Available;
  // The remote values a fetch serves; nothing: the fetch fails as on an offline device.
  std::optional<std::map<std::string, std::string>> remoteValues;
  // How long a fetch takes before it answers (none by default).
  std::chrono::milliseconds fetchDelay{0};
  // The server refuses the fetch as too frequent.
  bool fetchThrottled = false;
  // False: the fetch never answers.
  bool fetchAnswers = true;
  // The messaging token handed out once messaging starts; empty: none arrives.
  std::string messagingToken;

  // Available dependencies, no remote values, a token made up for this install.
  static StandInSettings defaults();

  static const StandInSettings& current();
  static void set(StandInSettings settings);
};

}  // namespace platform::firebase
