#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::firebase {

// A parameter of an analytics event: a text or a number.
struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, double> value;
};

// The analytics service of the configuration stand-in. Every accepted event, login and user
// property becomes one JSON line of AnalyticsLogFile in the data folder:
//   {"time":<utc ms>,"event":"<name>","params":{"<name>":<text or number>,...}}
//   {"time":<utc ms>,"user_property":"<name>","value":"<text>"}
// Until the default app exists (FirebaseApp) nothing is accepted: the call logs one line and
// returns false. Main thread, with a running engine.
class FirebaseAnalytics {
 public:
  // Names the service predefines.
  static constexpr const char* kEventLogin = "login";
  static constexpr const char* kEventAdImpression = "ad_impression";
  static constexpr const char* kParameterAdPlatform = "ad_platform";
  static constexpr const char* kParameterAdSource = "ad_source";
  static constexpr const char* kParameterAdUnitName = "ad_unit_name";
  static constexpr const char* kParameterAdFormat = "ad_format";
  static constexpr const char* kParameterValue = "value";
  static constexpr const char* kParameterCurrency = "currency";

  static bool logEvent(std::string_view name, const std::vector<AnalyticsParameter>& params = {});
  static bool setUserProperty(std::string_view name, std::string_view value);
};

}  // namespace platform::firebase
