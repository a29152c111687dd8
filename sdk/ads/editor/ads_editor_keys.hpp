#pragma once

#include "engine/core/component.hpp"

namespace rodove::sdk {

// The development build's keys for the simulated ad screens, on the object of AdsEditorCtr:
// I loads and shows the simulated interstitial; G loads the simulated rewarded ad, waits on
// the loading panel for a rewarded ad and then shows the simulated rewarded panel, whichever
// way the wait ended (no ad network is needed for it). Only a development build adds it.
// Main thread.
class AdsEditorKeys : public engine::Component {
 protected:
  void update() override;
};

}  // namespace rodove::sdk
