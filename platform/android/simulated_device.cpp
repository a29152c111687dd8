#include "platform/android/simulated_device.hpp"

#include "platform/android/android_classes.hpp"
#include "platform/android/helper_library.hpp"
#include "platform/android/simulated_admob_plugin.hpp"
#include "platform/android/simulated_my_target_plugin.hpp"
#include "platform/android/simulated_yandex_plugin.hpp"

namespace platform::android {

std::vector<JavaClassDef> simulatedDeviceClasses() {
  std::vector<JavaClassDef> all = androidClasses();
  for (JavaClassDef& c : HelperLibrary::classes()) all.push_back(std::move(c));
  all.push_back(SimulatedAdmobPlugin::classDef());
  all.push_back(SimulatedMyTargetPlugin::classDef());
  all.push_back(SimulatedYandexPlugin::classDef());
  return all;
}

}  // namespace platform::android
