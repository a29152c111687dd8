#include "sdk/ads/editor/loading_ads_ctr.hpp"

#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "sdk/ads/ads_helper.hpp"

namespace rodove::sdk {

void LoadingAdsCtr::showPgr(onSHowPgr cb) {
  _cb = std::move(cb);
  gameObject().setActive(true);
  if (engine::Transform* parent = transform().parent()) parent->gameObject().setActive(true);
}

void LoadingAdsCtr::onEnable() {
  startRoutine(waitThenTimeOut());
}

void LoadingAdsCtr::update() {
  if (!_cb) return;
  AdsHelper* ads = AdsHelper::Instance();
  if (ads && ads->isGift4Show(true)) endWait(kAdReady);
}

engine::Routine LoadingAdsCtr::waitThenTimeOut() {
  co_await engine::waitRealSeconds(kWaitSeconds);
  if (_cb) endWait(kTimedOut);
}

void LoadingAdsCtr::endWait(int result) {
  _cb(result);
  _cb = nullptr;
  gameObject().setActive(false);
  if (engine::Transform* parent = transform().parent()) parent->gameObject().setActive(false);
}

}  // namespace rodove::sdk
