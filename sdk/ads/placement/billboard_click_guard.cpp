#include "sdk/ads/placement/billboard_click_guard.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "sdk/core/config/game_keys.hpp"
#include "sdk/core/du_viviriv.hpp"
#include "sdk/core/platform/game_helper.hpp"

namespace {

constexpr int kGuardBit = 1;

const char* boolText(bool value) {
  return value ? "True" : "False";
}

}  // namespace

void BillboardClickGuard::allowOpenAds(bool allow) {
  if (rodove::sdk::GameHelper* helper = rodove::sdk::GameHelper::Instance()) {
    helper->setAllowShowOpenAd(allow);
    helper->isAlowShowOpen = allow;
  }
}

void BillboardClickGuard::onclickGadsme() {
  rodove::sdk::DUViviriv::logEvent("Gadsme_onclick");
  if ((rodove::sdk::GameKeys::kAdcanvasClick.get() & kGuardBit) == 0 ||
      !rodove::sdk::GameHelper::Instance()) {
    return;
  }
  clicking = true;
  stateClick = 1;
  allowOpenAds(false);
  engine::logDebug(fmt::format("mysdk: adcv {0} onclickGadsme Gadsme_clicking={1}", guardName(),
                               boolText(clicking)));
  startRoutine(releaseWhenNoLink());
}

engine::Routine BillboardClickGuard::releaseWhenNoLink() {
  co_await engine::waitRealSeconds(kNoLinkSeconds);
  if (stateClick != 1) co_return;
  stateClick = 0;
  clicking = false;
  allowOpenAds(true);
  engine::logDebug(fmt::format("mysdk: adcv {0} click but not openLink", guardName()));
}

engine::Routine BillboardClickGuard::releaseAfterReturn() {
  co_await engine::waitRealSeconds(kBackFromLinkSeconds);
  allowOpenAds(true);
}

void BillboardClickGuard::onApplicationPause(bool paused) {
  if (paused) {
    if (stateClick == 1 && clicking) {
      engine::logDebug(fmt::format("mysdk: adcv {0} onApplicationPause link opened", guardName()));
      stateClick = 0;
    }
    return;
  }
  if (!clicking) return;
  engine::logDebug(fmt::format("mysdk: adcv {0} onApplicationPause back clicking={1}", guardName(),
                               boolText(clicking)));
  clicking = false;
  stateClick = 0;
  startRoutine(releaseAfterReturn());
}
