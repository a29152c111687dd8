#pragma once

#include <vector>

#include "platform/android/java_class_def.hpp"

namespace platform::android {

// Every Java class the simulated phone offers: the Android classes the system calls
// (android_classes.hpp) and the maker's helper library (helper_library.hpp). The runtime
// takes them on first use.
std::vector<JavaClassDef> simulatedDeviceClasses();

}  // namespace platform::android
