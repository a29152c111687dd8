#include "sdk/ads/networks/plugin_callbacks.hpp"

#include "platform/android/java_exception.hpp"

namespace rodove::sdk {

bool guardedPluginCommand(const platform::android::JavaObjectRef& plugin, const char* method,
                          const std::function<bool()>& command,
                          void (*failed)(const std::string& err)) {
  try {
    if (!plugin)
      throw platform::android::JavaException("java.lang.NullPointerException",
                                             "the plugin object is gone");
    return command();
  } catch (const platform::android::JavaException& e) {
    engine::logError(std::string("mysdk: ex=") + e.what() + " (" + method + ")");
    if (failed) failed(e.what());
    return false;
  }
}

}  // namespace rodove::sdk
