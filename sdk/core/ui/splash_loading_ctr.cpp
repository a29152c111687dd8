/*
 * Runs a timed progress bar. showLoading() resets the clock and holds back the first-open ad
 * through the manager's flag; update() then moves the bar frame by frame, and once the time is up
 * it releases the flag, reports the finish and destroys the popup. running_ keeps update() idle
 * before a start and after the finish.
 */
#include "sdk/core/ui/splash_loading_ctr.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_text.hpp"
#include "sdk/core/sdk_manager.hpp"

namespace rodove::sdk {
namespace {

constexpr float kMinTime = 2.0f;
// 90 % of the bar over the first 75 % of the time, the last 10 % over the rest.
constexpr float kFirstStep = 0.75f;

}  // namespace

void SplashLoadingCtr::showLoading(float time, int, float minwait) {
  if (SDKManager* manager = SDKManager::Instance()) manager->isAllowShowFirstOpen = false;
  toTimeWait = std::max(time, kMinTime);
  minWait = std::max(minwait, kMinTime);
  timeRun = 0.0f;
  running_ = true;
  if (imgFill) imgFill->fillAmount = 0.0f;
  if (txtFill) txtFill->text = "0%";
}

void SplashLoadingCtr::update() {
  if (!running_) return;
  timeRun += engine::Time::deltaTime();
  const float step1 = kFirstStep * toTimeWait;
  // With toTimeWait 4, step1 is 3 s: 1.5 s gives 0.45, 3 s gives 0.9 and 3.5 s gives 0.95.
  float fill = timeRun <= step1 ? timeRun * 0.9f / kFirstStep / toTimeWait
                                : 0.9f + (timeRun - step1) * 0.1f / (toTimeWait * 0.25f);
  fill = std::clamp(fill, 0.0f, 1.0f);
  if (imgFill) imgFill->fillAmount = fill;
  if (txtFill) txtFill->text = fmt::format("{}%", std::min(100, static_cast<int>(fill * 100)));
  if (timeRun < toTimeWait) return;
  running_ = false;
  if (txtFill) txtFill->text = "100%";
  if (SDKManager* manager = SDKManager::Instance()) {
    // Set before the finish call, so code run by that call already finds the ad allowed.
    manager->isAllowShowFirstOpen = true;
    manager->onSplashFinishLoding(false);
  }
  gameObject().setActive(false);
  gameObject().scene().destroy(gameObject());
}

}  // namespace rodove::sdk
