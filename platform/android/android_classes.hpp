#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/android/java_class_def.hpp"
#include "platform/android/java_object.hpp"

namespace platform::android {

// The engine's activity class, whose static "currentActivity" is the running activity.
inline constexpr const char* kActivityClass = "dunvale.engine.GameActivity";
inline constexpr const char* kIntentClass = "android.content.Intent";
inline constexpr const char* kUriClass = "android.net.Uri";
inline constexpr const char* kBuildVersionClass = "android.os.Build$VERSION";

// An intent as the simulated phone sees it once started: its action, type, data and extras.
struct StartedIntent {
  std::string action{};
  std::string type{};
  std::string data{};
  std::map<std::string, std::string> extras{};
  // The intent a chooser wraps; empty otherwise.
  std::vector<StartedIntent> inner{};
};

// The Android classes of the simulated phone: the activity, intents, URIs and the build
// version (from the device profile).
std::vector<JavaClassDef> androidClasses();

// The running activity as native code reaches it: the activity class's static
// "currentActivity", looked up through the interop.
JavaObjectRef currentActivity();

// What the activity was asked to start, oldest first. Any thread.
std::vector<StartedIntent> startedIntents();

}  // namespace platform::android
