#pragma once

#include <optional>
#include <string>

namespace platform::ironsource {

// The only banner size the SDK is asked for.
enum class IronSourceBannerSize { BANNER };
// Where the SDK puts its banner.
enum class IronSourceBannerPosition { TOP = 1, BOTTOM = 2 };

// Why a load or a show failed.
struct IronSourceError {
  int code = 0;
  std::string description;
};

// What one impression earned, as the SDK reports it. `revenue` is in USD; a record may come
// without one.
struct IronSourceImpressionData {
  std::string adNetwork;
  std::string adUnit;
  std::string instanceName;
  std::optional<double> revenue;
  std::string country;
  std::string placement;
};

}  // namespace platform::ironsource
