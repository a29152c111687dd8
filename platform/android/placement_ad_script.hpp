#pragma once

namespace platform::android {

// How an in-game ad SDK of the simulated phone answers (the audio-ad SDK, a billboard SDK):
// the device profile's "adNetworks" entry under the SDK's name ("odeeo", "gadsme",
// "adverty"), or a test's script.
struct PlacementAdScript {
  // False ("fill": "never"): no ad ever arrives.
  bool fills = true;
  // Real time from a request (a new audio-ad unit, a billboard's placement) until its ad is
  // there, and again after each audio ad until the next one is.
  int latencyMs = 1500;
  // How long one audio ad plays, real time.
  int playMs = 6000;
};

}  // namespace platform::android
