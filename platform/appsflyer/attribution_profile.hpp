#pragma once

#include <optional>
#include <string>

namespace platform::appsflyer {

// What the attribution stand-in answers on this machine: the deployment's keys and the
// install's conversion data. The device profile sets it at start-up; without one, the build's
// developer key and an organic install serve. Main thread.
struct AttributionProfile {
  // Deployment configuration; the key is a credential and is never written to the log.
  std::string devKey;
  std::string appId;
  // The conversion data as a JSON object text; nothing: the conversion request fails with
  // `conversionError`.
  std::optional<std::string> conversionData;
  std::string conversionError;

  // The build's developer key (DUNVALE_ATTRIBUTION_DEV_KEY, empty by default) and an organic
  // install.
  static AttributionProfile defaults();

  static const AttributionProfile& current();
  static void set(AttributionProfile profile);
};

}  // namespace platform::appsflyer
