#pragma once

#include "engine/core/component.hpp"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace rodove::sdk {

// The splash: a bar that fills over its time, then hands over to start-up and goes. Only the
// plain run stands here yet (no speed-ups on the configuration or a loaded interstitial).
// Main thread.
class SplashLoadingCtr : public engine::Component {
 public:
  engine::UiImage* imgFill = nullptr;
  engine::UiText* txtFill = nullptr;
  // Seconds the bar takes (at least 2), and the least before a speed-up.
  float toTimeWait = 2.0f;
  float minWait = 2.0f;
  float timeRun = 0.0f;

  // Starts the bar; the first-open ad waits until it is full.
  void showLoading(float time, int isWaitCondition, float minwait);

 protected:
  // Scaled time: the splash is part of the game's own start.
  void update() override;

 private:
  bool running_ = false;
};

}  // namespace rodove::sdk
