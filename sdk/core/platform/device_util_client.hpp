#pragma once

#include <memory>
#include <string>

#include "engine/core/event.hpp"
#include "platform/android/java_convert.hpp"
#include "platform/android/java_object.hpp"

namespace rodove::plugin::Android {

struct GetCountryCodeArgs {
  std::string CountryCode;
};

// The listener object of the library's "DeviceUtil": a proxy implementing
// "rodove.plugin.util.IFGetCountry", holding the Java object it listens to. The Java side
// calls ongetCountry on its own thread, so subscribers of onGetCountryCode hear it there and
// must hand their work to the main thread.
class DeviceUtilClient : public platform::android::JavaProxy {
  struct Key {};

 public:
  static constexpr const char* IFGetCountryName = "rodove.plugin.util.IFGetCountry";
  static constexpr const char* DeviceUtilName = "rodove.plugin.util.DeviceUtil";

  // Builds the proxy and its "DeviceUtil" object with (current activity, this proxy). Throws
  // platform::android::JavaException when the library is missing. Main thread.
  static std::shared_ptr<DeviceUtilClient> create();
  explicit DeviceUtilClient(Key);

  // Raised with this proxy as sender and the country the library found. Any thread.
  engine::SyncEvent<DeviceUtilClient*, GetCountryCodeArgs> onGetCountryCode;

  platform::android::JavaString getCountryCode(bool isRequestPermission);
  platform::android::JavaString getLanguageCode();
  void getAdsIdentify();

  // The Java side's answer. Any thread.
  void ongetCountry(const std::string& countryCode);

 private:
  platform::android::JavaObjectRef deviceUtil;
};

}  // namespace rodove::plugin::Android
