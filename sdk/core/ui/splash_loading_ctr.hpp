#pragma once

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace rodove::sdk {

// The splash at launch: a bar that fills 90 % over the first 75 % of its time and the last
// 10 % over the rest, re-timed when the remote configuration brings another splash time, and
// ten times faster once an interstitial is loaded. Full, it lets the first-open ad be
// checked again, hands over to start-up (SDKManager::onSplashFinishLoding) and destroys
// itself. Main thread.
class SplashLoadingCtr : public engine::Component {
 public:
  // 90 % of the bar over this part of the time.
  static constexpr float perStep = 0.75f;
  // Never shorter than this, and no speed-up before it (seconds).
  static constexpr float kMinTime = 2.0f;

  engine::UiImage* imgFill = nullptr;
  engine::UiText* txtFill = nullptr;
  // 1: the configuration's arrival speeds the bar up (after minWait).
  int isWaitConfig = 0;
  // Seconds the bar takes, and the least before any speed-up.
  float toTimeWait = 2.0f;
  float minWait = 2.0f;
  // 0 waiting; 1 the configuration arrived (wait mode only); 2 speeding up. Never goes back.
  int stateGetCf = 0;
  // The first 75 % and the last 25 % of toTimeWait (seconds).
  float timestep1 = 0.0f;
  float timestep2 = 0.0f;
  // Bar time so far (seconds), its speed (1, 3 or 10), and the time since the last look for a
  // loaded interstitial (seconds).
  float timeRun = 0.0f;
  float kTime = 1.0f;
  float tcheckads = 0.0f;

  // Starts the bar over `time` seconds; the first-open ad waits until it is full.
  void showLoading(float time, int isWaitCondition, float minwait);
  // The configuration arrived: re-times the bar to the stored "time_splash_scr" when that
  // differs by half a second or more, keeping the part already filled.
  void onGetConfig();

 protected:
  // Scaled time: the splash is part of the game's own start.
  void update() override;
  void onDestroy() override;

 private:
  void retime(float time);
  void speedUp();
  void showFill();
  void finish();
  void unsubscribe();

  bool running_ = false;
  engine::EventToken configToken_ = 0;
};

}  // namespace rodove::sdk
