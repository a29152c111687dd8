#pragma once

#include <string>

namespace platform::appsflyer {

// Receives the attribution service's answers. The service calls these on the main thread,
// one frame after the work that produced them at the earliest.
class ConversionListener {
 public:
  virtual ~ConversionListener() = default;
  // The install's conversion data as a JSON object text.
  virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
  virtual void onConversionDataFail(const std::string& error) = 0;
  virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
  virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

}  // namespace platform::appsflyer
