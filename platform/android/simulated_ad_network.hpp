#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/android/ad_network_script.hpp"
#include "platform/android/answer_thread.hpp"

namespace platform::android {

// What a simulated network reports, as a plugin's callbacks do. The values are those of the
// SDK's ad states, so an adapter passes them on as they are.
enum class AdAnswer {
  LoadFail = 1,
  LoadOk = 2,
  LoadOkWait = 3,
  ShowFail = 4,
  Show = 5,
  RewardFail = 7,
  RewardOk = 8,
  Close = 9,
};

// One ad network of the simulated phone: it keeps an interstitial, a rewarded ad and three
// banners, loads them and shows the first two as its script says and answers each request in
// order: inside the request without latency (unless it always answers on its own thread, as
// a native plugin does), else on a thread of its own once the latency has passed on the
// engine's real-time clock (RealTimeWaiter). Requests come on the main thread; a listener
// must only hand the answer over to the main thread when it is called on the network's own.
class SimulatedAdNetwork {
 public:
  enum class Format { Full, Gift, Banner, BannerCl, BannerRect };
  enum class Delivery { InlineWithoutLatency, OwnThread };
  using Listener = std::function<void(AdAnswer)>;
  using PaidListener = std::function<void(std::int64_t valueMicros)>;

  SimulatedAdNetwork(int type, AdNetworkScript script,
                     Delivery delivery = Delivery::InlineWithoutLatency);
  // As the device profile's "adNetworks" entry for `type` says (the defaults without one).
  explicit SimulatedAdNetwork(int type);
  ~SimulatedAdNetwork();
  SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
  SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

  int type() const { return type_; }
  // Read at each request; main thread.
  AdNetworkScript script;

  void load(Format format, Listener listener);
  // False, with no answer, when no ad is loaded or the script refuses the show.
  bool show(Format format, Listener listener);
  // Ends the show left open (ShowAnswer::StaysOpen) with `end`, a rewarded one reporting its
  // reward first when it closes.
  void end(Format format, AdAnswer end, bool rewarded = true);
  // Runs `action` on the network's thread after the script's latency, in order with the
  // answers (always on that thread when the network answers on its own).
  void post(std::function<void()> action);
  // Runs `action` on the network's thread at once, after what is due before it.
  void postNow(std::function<void()> action);
  // An ad is loaded. Any thread.
  bool hasAd(Format format) const;
  void setHasAd(Format format, bool loaded);
  // Hears the paid value of each started show, when the script gives one.
  void setPaidListener(PaidListener listener) { paid_ = std::move(listener); }

 private:
  // Calls `listener` with `answers` in order, after the script's latency plus `extraMs`.
  // `before` runs on the same thread just before (a late load's ad arriving).
  void send(Listener listener, std::vector<AdAnswer> answers, std::int64_t extraMs = 0,
            std::function<void()> before = {});
  // What this load of `format` gets: the next scripted answer, else the format's, thinned by
  // the fill share. Main thread.
  LoadAnswer nextLoadAnswer(Format format);

  static constexpr std::size_t kFormats = 5;
  int type_;
  Delivery delivery_;
  mutable std::mutex mutex_;
  std::array<bool, kFormats> loaded_{};  // guarded by mutex_
  // Loads taken per format, for the script and the fill share. Main thread.
  std::array<std::size_t, kFormats> loads_{};
  // The listeners of the shows in progress, for end(). Main thread.
  Listener fullShow_;
  Listener giftShow_;
  PaidListener paid_;
  // Last: stopped and joined first, so no answer outlives the rest.
  AnswerThread answers_;
};

}  // namespace platform::android
