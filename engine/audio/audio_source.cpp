/*
 * Plays sounds for a scene object by holding voice ids and asking the engine's audio backend to
 * act on them. main_ is the voice that play() replaces; oneShots_ collects the overlapping ones so
 * that stop() can end them too. The backend is looked up afresh in each call, and without an
 * engine or an audio service nothing is played.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>

#include "engine/audio/audio_service.hpp"
#include "engine/core/engine.hpp"

namespace engine {
namespace {

AudioBackend* backendOrNull() {
  if (!Engine::exists()) return nullptr;
  auto* audio = Engine::current().service<AudioService>();
  return audio ? &audio->backend() : nullptr;
}

}  // namespace

void AudioSource::setVolume(float volume) {
  volume_ = clampVolume(volume);
  if (AudioBackend* b = backendOrNull()) b->setVolume(main_, volume_);
}

void AudioSource::play() {
  AudioBackend* b = backendOrNull();
  if (!b) return;
  b->stop(main_);
  // Cleared before the clip is tested, so a source without a clip does not hold on to the stopped
  // voice.
  main_ = {};
  if (clip) main_ = b->play(*clip, volume_, loop);
}

void AudioSource::stop() {
  AudioBackend* b = backendOrNull();
  if (!b) return;
  b->stop(main_);
  main_ = {};
  for (VoiceId v : oneShots_) b->stop(v);
  oneShots_.clear();
}

void AudioSource::pause() {
  if (AudioBackend* b = backendOrNull()) b->pause(main_);
}

void AudioSource::resume() {
  if (AudioBackend* b = backendOrNull()) b->resume(main_);
}

bool AudioSource::isPlaying() const {
  AudioBackend* b = backendOrNull();
  return b && b->isPlaying(main_);
}

bool AudioSource::isPaused() const {
  AudioBackend* b = backendOrNull();
  return b && b->isPaused(main_);
}

void AudioSource::playOneShot(const AudioClip* oneShot, float volumeScale) {
  AudioBackend* b = backendOrNull();
  if (!b || !oneShot) return;
  // Forget the ones that ended, so a source firing sounds all match long stays small.
  std::erase_if(oneShots_, [b](VoiceId v) { return !b->isPlaying(v) && !b->isPaused(v); });
  // With volume_ at 0.5, a scale of 1.5 is clamped to 1 and the sound plays at 0.5. A failed start
  // gives an empty id, which is not kept.
  if (VoiceId v = b->play(*oneShot, volume_ * clampVolume(volumeScale), false)) {
    oneShots_.push_back(v);
  }
}

int AudioSource::playingOneShotCount() const {
  AudioBackend* b = backendOrNull();
  if (!b) return 0;
  return static_cast<int>(std::count_if(oneShots_.begin(), oneShots_.end(),
                                        [b](VoiceId v) { return b->isPlaying(v); }));
}

void AudioSource::onDisable() {
  stop();
}

void AudioSource::onDestroy() {
  stop();
}

}  // namespace engine
