#pragma once

#include <initializer_list>

#include "sdk/ads/ad_state.hpp"

namespace rodove::sdk::admob_answers {

// The AdMob adapters answer their callers only from the main-thread queue, never inside a
// request or an event handler. Main thread.

// Takes the stored load callback out and calls it with `state` at the next drain (nothing
// without one).
void answerLoad(AdCallBack& slot, AD_State state);
// Calls `cb` with `states` in order at the next drain (nothing without one); the callback is
// the one given now, whatever is stored later.
void queueShow(const AdCallBack& cb, std::initializer_list<AD_State> states);

}  // namespace rodove::sdk::admob_answers
