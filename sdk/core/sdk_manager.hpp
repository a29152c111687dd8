#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "sdk/core/analytics/media_source_type.hpp"

namespace rodove::sdk {

// The SDK's start-up object. Only the attribution fields the analytics layer writes and the
// launch figures the mediation reads are here so far, the latter with the values of a first
// launch that has not played; the launch bookkeeping, the splash and the first-open ad join
// with start-up.
class SDKManager final : public engine::Component {
 public:
  // The registered instance, or null when none exists. Main thread.
  static SDKManager* Instance();

  MediaSourceType mediaType = MediaSourceType::UnKnown;
  std::string mediaCampain;

  // This launch is the first of a new calendar day.
  bool flagNewDay = false;
  // Total seconds of level play, stored.
  int totalTimePlayGame = 0;
  // Launch count including this one.
  int counSessionGame = 0;
  // Minutes: the local time at which the online time was read, and that online time; -1
  // until known.
  int timeWhenGetOnline = -1;
  int timeOnline = -1;

  // The wait popup shown while an interstitial starts; there is none to show yet.
  void showWait4ShowFull() {}
  void closeWaitShowFull() {}

 protected:
  // The first one created registers itself.
  void awake() override;
  void onDestroy() override;
};

}  // namespace rodove::sdk
