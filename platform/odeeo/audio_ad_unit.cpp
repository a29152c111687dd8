#include "platform/odeeo/audio_ad_unit.hpp"

#include <chrono>
#include <utility>

#include <fmt/format.h>

#include "engine/audio/audio_service.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/main_thread_inbox.hpp"
#include "engine/core/monotonic_clock.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/ui_canvas.hpp"
#include "engine/ui/ui_rect.hpp"
#include "platform/android/device_profile.hpp"
#include "platform/odeeo/audio_ad_logo.hpp"

namespace platform::odeeo {

AudioAdUnit::AudioAdUnit(int adType, android::PlacementAdScript script)
    : adType_(adType), script_(script) {
  requestAd();
}

AudioAdUnit::AudioAdUnit(int adType)
    : AudioAdUnit(adType, android::DeviceProfile::current().placementAd("odeeo")) {}

// Scene objects are left alone here: the unit may go with the scene that holds its logo.
AudioAdUnit::~AudioAdUnit() {
  disposed_ = true;
  if (voice_ && engine::Engine::exists()) engine::AudioService::current().backend().stop(voice_);
}

void AudioAdUnit::linkLogoToRect(engine::UiRect* rect, engine::UiCanvas* canvas, int position) {
  rect_ = rect ? rect->handleAs<engine::UiRect>() : engine::Handle<engine::UiRect>();
  canvas_ = canvas ? canvas->handleAs<engine::UiCanvas>() : engine::Handle<engine::UiCanvas>();
  position_ = position;
}

void AudioAdUnit::setLogoPosition(engine::UiCanvas* canvas, int position, int x, int y, int size) {
  rect_ = {};
  canvas_ = canvas ? canvas->handleAs<engine::UiCanvas>() : engine::Handle<engine::UiCanvas>();
  position_ = position;
  logoX_ = x;
  logoY_ = y;
  logoSize_ = size;
}

void AudioAdUnit::setVisualizationColors(engine::Color main, engine::Color /*background*/) {
  visualization_ = main;
}

bool AudioAdUnit::isAvailable() const {
  return available_;
}

bool AudioAdUnit::isPlaying() const {
  return playing_;
}

AudioAdLogo* AudioAdUnit::logo() const {
  engine::GameObject* object = logo_.get();
  return object ? object->get<AudioAdLogo>() : nullptr;
}

void AudioAdUnit::later(std::int64_t delayMs, std::function<void(AudioAdUnit&)> answer) {
  // The answers go with the unit (answers_ is its member), so `this` is alive when one runs.
  answers_.later(std::chrono::milliseconds(delayMs),
                 [this, answer = std::move(answer)] { answer(*this); });
}

void AudioAdUnit::requestAd() {
  if (disposed_ || !script_.fills) return;
  later(script_.latencyMs, [](AudioAdUnit& unit) {
    unit.available_ = true;
    if (unit.listener.availabilityChanged) unit.listener.availabilityChanged(true);
  });
}

engine::GameObject* AudioAdUnit::logoParent() const {
  if (engine::UiRect* rect = rect_.get()) return &rect->gameObject();
  if (engine::UiCanvas* canvas = canvas_.get()) return &canvas->gameObject();
  return nullptr;
}

void AudioAdUnit::showAd() {
  if (disposed_ || playing_ || !available_) {
    engine::logDebug("odeeo: show without an ad ready; nothing plays");
    return;
  }
  available_ = false;
  playing_ = true;
  // The ad is taken: the next one comes after this one ends.
  if (listener.availabilityChanged) listener.availabilityChanged(false);
  const std::int64_t now = engine::MonotonicClock::now();
  if (engine::GameObject* parent = logoParent()) {
    engine::GameObject& object = parent->scene().create("AudioAdLogo", &parent->transform());
    auto& rect = object.add<engine::UiRect>();
    if (rect_) {
      rect.fillParent();
    } else {
      rect.anchorLow = rect.anchorHigh = {0.0f, 0.0f};
      rect.pivot = {0.0f, 0.0f};
      rect.size = {static_cast<float>(logoSize_), static_cast<float>(logoSize_)};
      rect.setOffset({static_cast<float>(logoX_), static_cast<float>(logoY_)});
    }
    auto& logo = object.add<AudioAdLogo>();
    logo.build(progressColor_, visualization_);
    logo.play(now, script_.playMs);
    logo_ = object.handle();
  }
  engine::AudioService& audio = engine::AudioService::current();
  if (const engine::AudioClip* clip = audio.clip(kClip)) {
    voice_ = audio.backend().play(*clip, 1.0f, false);
  }
  engine::logDebug(fmt::format("odeeo: audio ad plays for {} ms", script_.playMs));
  if (listener.show) listener.show();
  if (listener.impression) listener.impression();
  later(script_.playMs, [](AudioAdUnit& unit) { unit.finish(); });
}

void AudioAdUnit::finish() {
  if (!playing_) return;
  playing_ = false;
  // The end still pending of an ad closed early finds nothing.
  answers_.drop();
  if (voice_ && engine::Engine::exists()) engine::AudioService::current().backend().stop(voice_);
  voice_ = {};
  if (engine::GameObject* object = logo_.get()) object->scene().destroy(*object);
  logo_ = {};
  if (listener.close) listener.close();
  requestAd();
}

void AudioAdUnit::closeAd() {
  finish();
}

void AudioAdUnit::dispose() {
  if (disposed_) return;
  listener = {};
  disposed_ = true;
  finish();
  answers_.drop();
}

}  // namespace platform::odeeo
