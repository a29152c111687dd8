#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
// for it, or a test's script. Interstitials, rewarded ads and banners are scripted; the three
// banner kinds share one script.
struct AdNetworkScript {
  // The network is usable once initialised.
  bool enableOnInit = true;
  LoadAnswer fullLoad = LoadAnswer::Ok;
  LoadAnswer giftLoad = LoadAnswer::Ok;
  LoadAnswer bannerLoad = LoadAnswer::Ok;
  // The answers of the first loads of a format, in order; the format's answer above after.
  std::vector<LoadAnswer> fullScript{};
  std::vector<LoadAnswer> giftScript{};
  std::vector<LoadAnswer> bannerScript{};
  // The share of the filling (Ok) answers that do fill, spread evenly: 0.5 fills every second
  // load, 0.25 every fourth; the others fail.
  double fillShare = 1.0;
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
  // The network's precision code and the currency of that value.
  int paidPrecision = 0;
  std::string paidCurrency = "USD";
  // Real time a shown ad stays before it closes by itself; 0: it closes as it starts.
  float showSeconds = 0.0f;
};

// The type ids of the networks whose native plugins the profile also names: "admob" and
// "admobLow" (the plugin's second instance), "mytarget", "yandex", and "ironsource" (its
// mediation SDK).
inline constexpr int kAdmobType = 0;
inline constexpr int kAdmobLowType = 10;
inline constexpr int kMyTargetType = 8;
inline constexpr int kYandexType = 9;
inline constexpr int kIronSourceType = 3;

// What a native ad plugin of the simulated phone does without a profile entry: it fills every
// load after a short delay and shows a test ad that closes after a few seconds.
inline AdNetworkScript testAdScript() {
  return AdNetworkScript{.latencyMs = 300, .showSeconds = 5.0f};
}

}  // namespace platform::android
