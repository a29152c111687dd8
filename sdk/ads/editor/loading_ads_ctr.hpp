#pragma once

#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"

namespace rodove::sdk {

// Hears how a wait for a rewarded ad ended: LoadingAdsCtr::kAdReady or kTimedOut.
using onSHowPgr = std::function<void(int)>;

// The small loading panel that waits for a rewarded ad. Idle while `_cb` is empty; waiting
// while it is set and the panel is shown. A wait ends with kAdReady in the first frame the
// facade reports a rewarded ad ready, or with kTimedOut 3 s after the panel became active,
// whichever comes first; the callback hears it once and the panel and its parent close. The
// callback runs on the main thread inside the panel's frame hooks. Main thread.
class LoadingAdsCtr : public engine::Component {
 public:
  static constexpr int kAdReady = 1;
  static constexpr int kTimedOut = 0;
  // Real time, since an ad on screen may freeze the game's clock.
  static constexpr double kWaitSeconds = 3.0;

  onSHowPgr _cb;

  // Stores `cb` and shows the panel. A call during a wait replaces the stored callback
  // without restarting the wait: the first caller never hears back. Kept as the system has it.
  void showPgr(onSHowPgr cb);

 protected:
  // Each time the panel becomes active: the timed-out wait starts again.
  void onEnable() override;
  // While waiting: ends the wait as soon as a rewarded ad is ready.
  void update() override;

 private:
  engine::Routine waitThenTimeOut();
  void endWait(int result);
};

}  // namespace rodove::sdk
