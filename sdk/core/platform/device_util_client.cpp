#include "sdk/core/platform/device_util_client.hpp"

#include "engine/core/log.hpp"
#include "platform/android/android_classes.hpp"
#include "platform/android/java_runtime.hpp"

namespace rodove::plugin::Android {

using platform::android::JavaClass;
using platform::android::JavaObjectRef;
using platform::android::JavaString;
using platform::android::JavaType;
using platform::android::JavaValue;

DeviceUtilClient::DeviceUtilClient(Key) : JavaProxy(IFGetCountryName) {
  define("ongetCountry", {{JavaType::String}, JavaType::Void, [this](const auto& args) {
                            const auto* code = std::get_if<std::string>(&args[0]);
                            ongetCountry(code ? *code : std::string());
                            return JavaValue();
                          }});
}

std::shared_ptr<DeviceUtilClient> DeviceUtilClient::create() {
  engine::logDebug("mysdk: DeviceUtilClient 1");
  auto client = std::make_shared<DeviceUtilClient>(Key{});
  const JavaObjectRef activity = platform::android::currentActivity();
  client->deviceUtil = JavaClass(DeviceUtilName).newObject(activity, JavaObjectRef(client));
  engine::logDebug("mysdk: DeviceUtilClient 2");
  return client;
}

JavaString DeviceUtilClient::getCountryCode(bool isRequestPermission) {
  return deviceUtil->call<JavaString>("getCountryCode", isRequestPermission);
}

JavaString DeviceUtilClient::getLanguageCode() {
  return deviceUtil->call<JavaString>("getLanguageCode");
}

void DeviceUtilClient::getAdsIdentify() {
  deviceUtil->call("getAdsIdentify");
}

void DeviceUtilClient::ongetCountry(const std::string& countryCode) {
  onGetCountryCode.raise(this, GetCountryCodeArgs{countryCode});
}

}  // namespace rodove::plugin::Android
