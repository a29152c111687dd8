#include "sdk/core/platform/link_opener.hpp"

#include <cctype>
#include <exception>

#include "engine/core/log.hpp"
#include "engine/net/percent_encoding.hpp"
#include "platform/android/android_classes.hpp"
#include "platform/android/java_runtime.hpp"

namespace rodove::sdk {

using platform::android::JavaClass;
using platform::android::JavaObjectRef;
using platform::android::JavaString;

bool LinkOpener::isAllowed(std::string_view url) {
  const auto colon = url.find(':');
  if (colon == std::string_view::npos) return false;
  std::string scheme;
  for (char c : url.substr(0, colon)) {
    scheme.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return scheme == "https" || scheme == "http" || scheme == "market";
}

std::string LinkOpener::percentEncode(std::string_view text) {
  return engine::percentEncoded(text);
}

bool LinkOpener::open(const std::string& url) {
  if (!isAllowed(url)) {
    engine::logWarning("mysdk: link refused, only https, http and market links open: " + url);
    return false;
  }
  const JavaClass intentClass(platform::android::kIntentClass);
  const JavaObjectRef uri =
      JavaClass(platform::android::kUriClass).callStatic<JavaObjectRef>("parse", url);
  const JavaObjectRef intent =
      intentClass.newObject(intentClass.getStatic<JavaString>("ACTION_VIEW"), uri);
  const JavaObjectRef activity = platform::android::currentActivity();
  activity->call("startActivity", intent);
  engine::logInfo("mysdk: open link " + url);
  return true;
}

}  // namespace rodove::sdk
