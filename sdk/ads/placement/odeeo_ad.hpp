#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/event.hpp"
#include "sdk/ads/placement/base_ad_audio.hpp"

namespace platform::odeeo {
class AudioAdUnit;
}

// The audio-ad provider over the audio-ad SDK. A show request creates the SDK's ad unit the
// first time and waits for its ad (state waiting), shows it as soon as the SDK reports one
// (state showing), or at once when one is already there; the ad's end, or the screen going
// away, brings it back to idle. Its object is active while the logo may show. Main thread,
// the SDK's events included.
class OdeeoAd : public BaseAdAudio {
 public:
  static constexpr int kStateIdle = 0;
  static constexpr int kStateWaiting = 1;
  static constexpr int kStateShowing = 2;
  // Seconds before the ad's action button shows.
  static constexpr float kActionButtonDelay = 15.0f;

  OdeeoAd();
  ~OdeeoAd() override;

  // The SDK's ad unit, created at the first show.
  std::unique_ptr<platform::odeeo::AudioAdUnit> adUnit;
  int stateShowAd = kStateIdle;
  // The SDK reports an ad ready.
  bool isAdOk = false;
  // Ms of SdkUtil::CurrentTimeMilis of the last show.
  std::int64_t tShowAds = 0;

  void onAwake() override {}
  // Initialises the SDK with the application key of the build's settings.
  void onStart() override;
  void onShowCmpNative() override {}
  void onCMPOK(const std::string& iABTCv2String) override;
  void onUpdate() override {}
  BaseAdAudio* show(int xOffset, int yOffset, int size) override;
  BaseAdAudio* show(engine::UiCanvas* cv, engine::UiRect* rectTf) override;
  BaseAdAudio* updatePos(engine::UiCanvas* cv, engine::UiRect* rectTf) override;
  void hideAds() override;
  void close() override;

 protected:
  // The SDK hears the application's pauses.
  void onApplicationPause(bool paused) override;
  void onDestroy() override;

 private:
  // Plays the ad the SDK has, or waits for one.
  void showOrWait();
  void createUnit();
  void onAvailabilityChanged(bool available);
  void onAdShow();
  void onAdClose();

  engine::EventToken initFinished_ = 0;
  engine::EventToken initFailed_ = 0;
  bool initSubscribed_ = false;
};
