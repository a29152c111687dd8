#include "sdk/core/ui/splash_loading_ctr.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_text.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/core/du_viviriv.hpp"
#include "sdk/core/platform/game_helper.hpp"
#include "sdk/core/sdk_manager.hpp"
#include "sdk/core/sdk_manager_keys.hpp"
#include "sdk/core/ui/popup_stretch.hpp"

namespace rodove::sdk {
namespace {

// The first 90 % of the bar over the first part of the time, the last 10 % over the rest.
constexpr float kFirstFill = 0.9f;
// A configured splash time this close to the running one leaves the bar as it is (seconds).
constexpr float kRetimeAtLeast = 0.5f;
// A configured splash time of 1 s or less counts as this (seconds).
constexpr float kShortConfigured = 1.0f;
// The interstitial poll runs only for a bar longer than this, every half second (seconds).
constexpr float kPollLongerThan = 3.0f;
constexpr float kPollEvery = 0.5f;
constexpr float kConfigSpeed = 3.0f;
constexpr float kInterstitialSpeed = 10.0f;
// 0.9 as a float is 0.8999999...: cut as it is, a bar at 90 % would read 89 %.
constexpr float kPercentRounding = 0.0001f;

}  // namespace

void SplashLoadingCtr::showLoading(float time, int isWaitCondition, float minwait) {
  stretchOverParent(gameObject());
  if (SDKManager* manager = SDKManager::Instance()) manager->isAllowShowFirstOpen = false;
  isWaitConfig = isWaitCondition;
  toTimeWait = time;
  minWait = std::max(minwait, kMinTime);
  stateGetCf = 0;
  if (isWaitCondition == 1) {
    GameHelper* helper = GameHelper::Instance();
    if (helper && helper->checkLvXaDu()) time = toTimeWait = minWait;
  }
  if (time < kMinTime) toTimeWait = kMinTime;
  unsubscribe();
  configToken_ = DUViviriv::CBGetconfig.subscribe([this] { onGetConfig(); });
  timeRun = 0.0f;
  timestep1 = perStep * toTimeWait;
  timestep2 = toTimeWait - timestep1;
  kTime = 1.0f;
  tcheckads = 0.0f;
  running_ = true;
  if (imgFill) imgFill->fillAmount = 0.0f;
  if (txtFill) txtFill->text = "0%";
}

void SplashLoadingCtr::onGetConfig() {
  if (isWaitConfig != 0) stateGetCf = 1;
  float time = static_cast<float>(sdk_manager_keys::kSplashTime.get());
  if (time <= kShortConfigured) time = kMinTime;
  if (std::abs(time - toTimeWait) >= kRetimeAtLeast) retime(time);
}

void SplashLoadingCtr::retime(float time) {
  // 1 s into a 4 s bar becomes 2.5 s into a 10 s one: the bar keeps its place.
  timeRun = timeRun * time / toTimeWait;
  toTimeWait = time;
  timestep1 = perStep * time;
  timestep2 = time - timestep1;
}

void SplashLoadingCtr::update() {
  if (!running_) return;
  const float dt = engine::Time::deltaTime();
  if (timeRun >= minWait) {
    if (stateGetCf == 1) {
      stateGetCf = 2;
      kTime = kConfigSpeed;
    } else if (stateGetCf == 0 && toTimeWait > kPollLongerThan) {
      tcheckads += dt;
      if (tcheckads >= kPollEvery) {
        tcheckads = 0.0f;
        speedUp();
      }
    }
  }
  timeRun += dt * kTime;
  showFill();
  if (timeRun >= toTimeWait) finish();
}

void SplashLoadingCtr::speedUp() {
  AdsHelper* ads = AdsHelper::Instance();
  if (!ads || !ads->hasFullLoaded(false)) return;
  stateGetCf = 2;
  kTime = kInterstitialSpeed;
}

void SplashLoadingCtr::showFill() {
  // 3 s of a 4 s bar: 3 x 0.9 / 0.75 / 4 = 0.9.
  float fill = timeRun <= timestep1 ? timeRun * kFirstFill / perStep / toTimeWait
                                    : kFirstFill + (timeRun - timestep1) * (1.0f - kFirstFill) /
                                                       (toTimeWait * (1.0f - perStep));
  fill = std::clamp(fill, 0.0f, 1.0f);
  if (imgFill) imgFill->fillAmount = fill;
  if (txtFill)
    txtFill->text =
        fmt::format("{}%", std::min(100, static_cast<int>(fill * 100 + kPercentRounding)));
}

void SplashLoadingCtr::finish() {
  running_ = false;
  if (txtFill) txtFill->text = "100%";
  if (SDKManager* manager = SDKManager::Instance()) {
    manager->isAllowShowFirstOpen = true;
    manager->onSplashFinishLoding(false);
  }
  unsubscribe();
  gameObject().setActive(false);
  gameObject().scene().destroy(gameObject());
}

void SplashLoadingCtr::unsubscribe() {
  if (configToken_ == 0) return;
  DUViviriv::CBGetconfig.unsubscribe(configToken_);
  configToken_ = 0;
}

void SplashLoadingCtr::onDestroy() {
  unsubscribe();
}

}  // namespace rodove::sdk
