#pragma once

#include <cstdint>
#include <string>

namespace rodove::sdk {

// The SDK's platform facade. Only the clock is here so far; the facade's object, its device
// state and its calls into the Android helper library join it with the platform layer.
class GameHelper {
 public:
  // The facade object; none exists yet, so the app-open switches below are never reached.
  static GameHelper* Instance() { return nullptr; }
  // Lower case; "" until known.
  std::string countryCode;
  void configAppOpenAd(int /*typeShow*/, int /*showat*/, int /*isShowFirstOpen*/, int /*deltime*/,
                       const std::string& /*adid*/) {}
  void setRemoveAds4OpenAds(int /*isRemove*/) {}
  void setFlagAdShowing() {}
  void loadAppOpenAdFull4First() {}
  bool isRequestIDFA() { return false; }
  void requestIDFA() {}

  // The device's local wall time in milliseconds (UTC milliseconds plus the local offset),
  // the clock of the mediation's and the event log's timers. Any thread.
  static std::int64_t CurrentTimeMilisReal();
};

}  // namespace rodove::sdk
