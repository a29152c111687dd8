#pragma once

#include <cstdint>

namespace rodove::sdk {

// The SDK's platform facade. Only the clock is here so far; the facade's object, its device
// state and its calls into the Android helper library join it with the platform layer.
class GameHelper {
 public:
  // The device's local wall time in milliseconds (UTC milliseconds plus the local offset),
  // the clock of the mediation's and the event log's timers. Any thread.
  static std::int64_t CurrentTimeMilisReal();
};

}  // namespace rodove::sdk
