#pragma once

#include <cstdint>
#include <functional>

// One action waiting on the ads callback queue (AdsProcessCB). Never changed once queued.
struct AdsCBPro {
  AdsCBPro() = default;
  // `seconds` of delay become whole milliseconds, truncated toward zero: 0.001 s is 1 ms,
  // 0.0005 s is 0 (due at the next drain). A delay that is not a number counts as 0; one
  // beyond the range of milliseconds is clamped. The time of adding is taken now.
  AdsCBPro(std::function<void()> action, float seconds);

  // May be empty; an empty action is removed and skipped.
  std::function<void()> cb;
  // Milliseconds after adding from which the action is due; 0 is due at once. The queue
  // measures them on the monotonic clock, so a wall clock set back cannot stall the item.
  std::int64_t timeDelay = 0;
  // UTC milliseconds (SdkUtil::CurrentTimeMilis) when the action was added, for the record.
  std::int64_t tAddCb = 0;
};
