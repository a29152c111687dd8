#include "sdk/ads/networks/admob/queued_answers.hpp"

#include "sdk/ads/ads_process_cb.hpp"

namespace rodove::sdk::admob_answers {

void answerLoad(AdCallBack& slot, AD_State state) {
  if (!slot) return;
  AdCallBack cb = std::move(slot);
  slot = nullptr;
  AdsProcessCB::Enqueue([cb = std::move(cb), state] { cb(state); });
}

void queueShow(const AdCallBack& cb, std::initializer_list<AD_State> states) {
  if (!cb) return;
  for (AD_State state : states) AdsProcessCB::Enqueue([cb, state] { cb(state); });
}

}  // namespace rodove::sdk::admob_answers
