#pragma once

#include <functional>
#include <string>

#include "engine/core/event.hpp"

// The consent answer (GameAdsHelperBridge::CBRequestGDPR) as an in-game placement hears it:
// on the main thread, a frame after it was raised, wherever it was raised. The handler is run
// there and must find its receiver itself (the receiver may have gone meanwhile). Heard while
// listening, until stop() or destruction. Main thread.
class MainThreadConsent {
 public:
  using Handler = void (*)(int state, const std::string& detail);

  MainThreadConsent() = default;
  MainThreadConsent(const MainThreadConsent&) = delete;
  MainThreadConsent& operator=(const MainThreadConsent&) = delete;
  ~MainThreadConsent() { stop(); }

  void listen(Handler handler);
  void stop();

 private:
  engine::EventToken token_ = 0;
  bool listening_ = false;
};
