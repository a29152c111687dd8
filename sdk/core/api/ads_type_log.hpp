#pragma once

namespace Myapi {

// The kind of an ad show the event-log server is told about.
enum class AdsTypeLog { Interstitial = 0, Reward = 1 };

}  // namespace Myapi
