#pragma once

#include <cstdint>

namespace platform::android {

// How a simulated ad network answers a load.
enum class LoadAnswer {
  Ok,      // loaded: a load answer of LoadOk
  Fail,    // LoadFail
  OkWait,  // LoadOkWait, and nothing more
  Late,    // LoadOk after `lateSeconds` of real time
  Never,   // takes the request and never answers
};

// How a simulated ad network answers a show.
enum class ShowAnswer {
  Closes,     // started: Show, (the reward,) Close
  StaysOpen,  // started: Show only; the show is ended from outside
  Fails,      // started, then ShowFail
  Refused,    // the show call says no: nothing is shown, nothing answered
};

// What one ad network of the simulated phone does: the device profile's "adNetworks" entry
// for it, or a test's script. Only interstitials and rewarded ads are scripted.
struct AdNetworkScript {
  // The network is usable once initialised.
  bool enableOnInit = true;
  LoadAnswer fullLoad = LoadAnswer::Ok;
  LoadAnswer giftLoad = LoadAnswer::Ok;
  ShowAnswer fullShow = ShowAnswer::Closes;
  ShowAnswer giftShow = ShowAnswer::Closes;
  // The rewarded ad's reward before it closes.
  bool rewardEarned = true;
  // The adapter over the network calls back inside the request instead of through the SDK's
  // callback queue (a network that reports a show's end before its show call returns).
  bool synchronous = false;
  float lateSeconds = 1.0f;
  // What the adapter reports as the loaded state of an ad (2: one above the high floor).
  int loadedValue = 1;
  // Real time every answer takes, on the network's own thread; 0: in the request itself.
  int latencyMs = 0;
  // The paid value of each started show, in micros; 0: none reported.
  std::int64_t paidValueMicros = 0;
};

}  // namespace platform::android
