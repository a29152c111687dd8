/*
 * Keeps the phone's state process-wide: installDevice stores the device profile, and sometimes an
 * attribution profile, for applyDeviceToEngine to read back once an engine exists.
 */
#include "app/device_option.hpp"

#include "engine/net/reachability.hpp"
#include "platform/android/device_profile.hpp"
#include "platform/appsflyer/attribution_profile.hpp"

namespace app {

std::string installDevice(const Options& options) {
  using platform::android::DeviceProfile;
  if (options.device.empty()) {
    DeviceProfile::install(DeviceProfile::defaults());
    return {};
  }
  platform::android::DeviceProfileLoad load = platform::android::loadDeviceProfile(options.device);
  if (!load.profile) return load.error;
  if (!load.profile->attribution.empty()) {
    // The install's conversion data is the phone's, so it comes with the profile.
    platform::appsflyer::AttributionProfile attribution =
        platform::appsflyer::AttributionProfile::defaults();
    attribution.conversionData = load.profile->attribution;
    platform::appsflyer::AttributionProfile::set(std::move(attribution));
  }
  // Comes last because the move gives the profile away, and its attribution is read above.
  DeviceProfile::install(std::move(*load.profile));
  return {};
}

void applyDeviceToEngine() {
  const platform::android::DeviceProfile profile = platform::android::DeviceProfile::current();
  profile.applyToScreen();
  // Tests for presence, not truth: a profile that says offline still sets the override.
  if (profile.online) engine::Reachability::setOverride(*profile.online);
}

}  // namespace app
