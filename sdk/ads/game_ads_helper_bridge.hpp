#pragma once

#include <string>

#include "engine/core/event.hpp"

// The receiver of the native side's app-open-ad and consent messages. Only the consent
// event and the "no dialog" notice stand here yet; the message handlers complete the class.
// Main thread.
class GameAdsHelperBridge {
 public:
  // The consent answer: a state and its detail text.
  static engine::Event<int, std::string>& CBRequestGDPR();

  // The consent dialog will not be shown: the listeners hear state 0 with "0".
  static void onNotShowCMP();
};
