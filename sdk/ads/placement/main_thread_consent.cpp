#include "sdk/ads/placement/main_thread_consent.hpp"

#include <utility>

#include "engine/core/main_thread_inbox.hpp"
#include "sdk/ads/game_ads_helper_bridge.hpp"

void MainThreadConsent::listen(Handler handler) {
  stop();
  token_ = GameAdsHelperBridge::CBRequestGDPR().subscribe([handler](int state, std::string detail) {
    engine::MainThreadInbox::post(
        [handler, state, detail = std::move(detail)] { handler(state, detail); });
  });
  listening_ = true;
}

void MainThreadConsent::stop() {
  if (listening_) GameAdsHelperBridge::CBRequestGDPR().unsubscribe(token_);
  listening_ = false;
}
