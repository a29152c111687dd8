/*
 * Joins both class lists, Android's first; that order decides which definition the registry keeps
 * when a name occurs twice.
 */
#include "platform/android/simulated_device.hpp"

#include "platform/android/android_classes.hpp"
#include "platform/android/helper_library.hpp"

namespace platform::android {

std::vector<JavaClassDef> simulatedDeviceClasses() {
  std::vector<JavaClassDef> all = androidClasses();
  for (JavaClassDef& c : HelperLibrary::classes()) all.push_back(std::move(c));
  return all;
}

}  // namespace platform::android
