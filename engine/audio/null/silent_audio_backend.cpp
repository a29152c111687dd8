/*
 * Simulates playback with a map of live voices and one music record, both moved along by
 * advance(). Each start copies the clip's name and length and adds a log entry stamped with now_.
 * A voice that is stopped or runs out leaves the map, so calls with its old id find nothing and
 * change nothing. Ids count up from 1 and are not reused.
 */
#include "engine/audio/null/silent_audio_backend.hpp"

namespace engine {

VoiceId SilentAudioBackend::play(const AudioClip& clip, float volume, bool loop) {
  volume = clampVolume(volume);
  const VoiceId id{++lastId_};
  voices_[id.value] = Voice{clip.name, volume, loop, false, clip.lengthSeconds};
  record(Started{clip.name, volume, loop, false, now_});
  return id;
}

void SilentAudioBackend::record(Started started) {
  // Dropped a quarter at a time, so the log is not shifted at every start once full.
  if (started_.size() >= kMaxKept) {
    // At 10000 entries the oldest 2500 go, leaving 7500 before the new one is added.
    started_.erase(started_.begin(), started_.begin() + static_cast<std::ptrdiff_t>(kMaxKept / 4));
  }
  started_.push_back(std::move(started));
}

void SilentAudioBackend::stop(VoiceId voice) {
  voices_.erase(voice.value);
}

void SilentAudioBackend::pause(VoiceId voice) {
  if (auto it = voices_.find(voice.value); it != voices_.end()) it->second.paused = true;
}

void SilentAudioBackend::resume(VoiceId voice) {
  if (auto it = voices_.find(voice.value); it != voices_.end()) it->second.paused = false;
}

void SilentAudioBackend::setVolume(VoiceId voice, float volume) {
  if (auto it = voices_.find(voice.value); it != voices_.end()) {
    it->second.volume = clampVolume(volume);
  }
}

bool SilentAudioBackend::isPlaying(VoiceId voice) const {
  const Voice* v = this->voice(voice);
  return v && !v->paused;
}

bool SilentAudioBackend::isPaused(VoiceId voice) const {
  const Voice* v = this->voice(voice);
  return v && v->paused;
}

const SilentAudioBackend::Voice* SilentAudioBackend::voice(VoiceId id) const {
  auto it = voices_.find(id.value);
  return it == voices_.end() ? nullptr : &it->second;
}

void SilentAudioBackend::playMusic(const AudioClip& clip, float volume, bool loop) {
  // Replacing the whole record also drops a pause left over from the previous track.
  music_ = Music{clip.name, clampVolume(volume), loop, true, false, clip.lengthSeconds};
  record(Started{clip.name, music_.volume, loop, true, now_});
}

void SilentAudioBackend::stopMusic() {
  music_.playing = false;
  music_.paused = false;
}

void SilentAudioBackend::pauseMusic() {
  // A stopped track takes no pause flag.
  if (music_.playing) music_.paused = true;
}

void SilentAudioBackend::resumeMusic() {
  music_.paused = false;
}

void SilentAudioBackend::setMusicVolume(float volume) {
  music_.volume = clampVolume(volume);
}

bool SilentAudioBackend::isMusicPlaying() const {
  return music_.playing && !music_.paused;
}

void SilentAudioBackend::advance(double realSeconds) {
  now_ += realSeconds;
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    // A 0.5 s sound advanced by 0.2 s at a time has 0.3 left, then 0.1, and is erased on the third
    // call. A clip of unknown length starts at 0, so the first advance erases it.
    if (!v.loop && !v.paused) v.remaining -= realSeconds;
    if (!v.loop && v.remaining <= 0.0) {
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
  if (music_.playing && !music_.paused && !music_.loop) {
    music_.remaining -= realSeconds;
    if (music_.remaining <= 0.0) music_.playing = false;
  }
}

}  // namespace engine
