#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "sdk/ads/placement/ad_audio_type.hpp"

namespace engine {
class UiCanvas;
class UiRect;
}  // namespace engine

// One audio-ad provider, on an object of its own under AdAudioHelper, which calls each step
// below (the engine's hooks of the provider's object are its own business). Main thread.
class BaseAdAudio : public engine::Component {
 public:
  AdAudioType typeAdAudio = AdAudioType::Odeeo;
  // Where the logo shows: the last canvas and rectangle given to show().
  engine::UiCanvas* canvas = nullptr;
  engine::UiRect* rect = nullptr;

  // When the helper is created, and at its first frame.
  virtual void onAwake() = 0;
  virtual void onStart() = 0;
  // The consent dialog was shown; the consent given, with its string.
  virtual void onShowCmpNative() = 0;
  virtual void onCMPOK(const std::string& iABTCv2String) = 0;
  // Each frame of the helper.
  virtual void onUpdate() = 0;
  // An audio ad with its logo at (xOffset, yOffset), `size` canvas units wide, or in
  // `rectTf` on `cv`.
  virtual BaseAdAudio* show(int xOffset, int yOffset, int size) = 0;
  virtual BaseAdAudio* show(engine::UiCanvas* cv, engine::UiRect* rectTf) = 0;
  // The logo moves to `rectTf`.
  virtual BaseAdAudio* updatePos(engine::UiCanvas* cv, engine::UiRect* rectTf) = 0;
  // The provider goes out of sight; an ad that plays plays on.
  virtual void hideAds() = 0;
  // Ends the ad and lets its unit go.
  virtual void close() = 0;
};
