#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/audio/audio_backend.hpp"
#include "engine/core/color.hpp"
#include "engine/core/handle.hpp"
#include "platform/android/placement_ad_script.hpp"
#include "platform/android/placement_answers.hpp"

namespace engine {
class GameObject;
class UiCanvas;
class UiRect;
}  // namespace engine

namespace platform::odeeo {

class AudioAdLogo;

// The stand-in of one ad unit of the audio-ad SDK. Created, it asks for an ad, which is there
// after the script's latency (never with "fill": "never"); shown, it plays the clip
// "AudioAdJingle" with its logo in the linked rectangle (or at the placed point) for the
// script's play time, then closes and asks for the next ad. The waits run on a thread of its
// own on the engine's real-time clock; every event is raised on the main thread, a frame
// after its answer came due. Main thread, like the SDK's calls.
class AudioAdUnit {
 public:
  // The SDK's codes: the audio-logo kind of ad, and the logo placed by the caller.
  static constexpr int kTypeAudioLogo = 2;
  static constexpr int kPositionCustom = 4;
  // The clip an audio ad plays.
  static constexpr const char* kClip = "AudioAdJingle";

  // The events, each optional.
  struct Listener {
    std::function<void(bool available)> availabilityChanged;
    std::function<void()> show;
    std::function<void()> close;
    std::function<void()> click;
    std::function<void(float amount)> reward;
    std::function<void()> impression;
  };

  AudioAdUnit(int adType, android::PlacementAdScript script);
  // As the device profile's "adNetworks" entry "odeeo" says.
  explicit AudioAdUnit(int adType);
  ~AudioAdUnit();
  AudioAdUnit(const AudioAdUnit&) = delete;
  AudioAdUnit& operator=(const AudioAdUnit&) = delete;

  Listener listener;

  // The logo fills `rect` (on `canvas`) while an ad plays.
  void linkLogoToRect(engine::UiRect* rect, engine::UiCanvas* canvas, int position);
  // The logo is a square of `size` canvas units at (x, y) from the canvas's bottom-left.
  void setLogoPosition(engine::UiCanvas* canvas, int position, int x, int y, int size);
  void setProgressBarColor(engine::Color color) { progressColor_ = color; }
  void setActionButtonDelay(float seconds) { actionButtonDelay_ = seconds; }
  void setVisualizationColors(engine::Color main, engine::Color background);

  bool isAvailable() const;
  bool isPlaying() const;
  // Plays the ad that is there; without one nothing plays (logged).
  void showAd();
  // Ends the ad that plays, with its close event.
  void closeAd();
  // Ends the ad that plays and drops every pending answer; the unit raises nothing more.
  void dispose();

  // What it was told, for the log and tests.
  int adType() const { return adType_; }
  int logoPosition() const { return position_; }
  engine::UiRect* linkedRect() const { return rect_.get(); }
  float actionButtonDelay() const { return actionButtonDelay_; }
  engine::Color progressColor() const { return progressColor_; }
  engine::Color visualizationColor() const { return visualization_; }
  // The logo while an ad plays, else null.
  AudioAdLogo* logo() const;

 private:
  // `answer` runs on the main thread after `delayMs` of real time, unless the unit was
  // disposed or gave up that answer (a close ends the pending end of its ad).
  void later(std::int64_t delayMs, std::function<void(AudioAdUnit&)> answer);
  void requestAd();
  void finish();
  engine::GameObject* logoParent() const;

  int adType_;
  android::PlacementAdScript script_;
  int position_ = 0;
  engine::Handle<engine::UiRect> rect_;
  engine::Handle<engine::UiCanvas> canvas_;
  int logoX_ = 0;
  int logoY_ = 0;
  int logoSize_ = 0;
  engine::Color progressColor_ = engine::Color::white();
  engine::Color visualization_ = engine::Color::white();
  float actionButtonDelay_ = 0.0f;
  bool available_ = false;
  bool playing_ = false;
  bool disposed_ = false;
  engine::VoiceId voice_;
  engine::Handle<engine::GameObject> logo_;
  // Last: stopped and joined first, so no answer outlives the rest.
  android::PlacementAnswers answers_;
};

}  // namespace platform::odeeo
