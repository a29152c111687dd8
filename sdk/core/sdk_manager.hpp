#pragma once

#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "sdk/core/analytics/media_source_type.hpp"

namespace rodove::sdk {

// The SDK's start-up object. Only the attribution fields the analytics layer writes, the
// launch figures the mediation reads (with the values of a first launch that has not played)
// and what the platform facade touches (the pause hook, the frozen-clock flag, the wait popup)
// are here so far; the launch bookkeeping, the splash and the first-open ad join with start-up.
class SDKManager final : public engine::Component {
 public:
  // The registered instance, or null when none exists. Main thread.
  static SDKManager* Instance();

  // Called with true when an ad starts that freezes the game and with false when it ends;
  // empty unless the game sets it.
  std::function<void(bool)> CBPauseGame;
  // Above 0 while an ad has frozen the game clock; counts frames.
  int flagTimeScale = 0;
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
  // Hides the wait popup shown around the first-open ad.
  void hideWaitPopup();

 protected:
  // The first one created registers itself.
  void awake() override;
  void onDestroy() override;
};

}  // namespace rodove::sdk
