#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.hpp"

namespace engine {

// One playing sound. Ids are never reused, so a stale id (its sound ended, or its channel went
// to another sound) makes every call a no-op instead of touching someone else's sound.
struct VoiceId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  friend bool operator==(VoiceId, VoiceId) = default;
};

// What plays sound: the device (sdl/) or the silent bookkeeping (null/). Volumes are 0..1 and
// clamped. Main thread.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual const char* name() const = 0;

  // Starts the clip on a free voice; a null id when it cannot play (unreadable file, no voice).
  virtual VoiceId play(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void stop(VoiceId voice) = 0;
  virtual void pause(VoiceId voice) = 0;
  virtual void resume(VoiceId voice) = 0;
  virtual void setVolume(VoiceId voice, float volume) = 0;
  // Sounding now: started, not yet ended or stopped, and not paused.
  virtual bool isPlaying(VoiceId voice) const = 0;
  virtual bool isPaused(VoiceId voice) const = 0;

  // The one music track, streamed; starting one replaces the previous one.
  virtual void playMusic(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual void setMusicVolume(float volume) = 0;
  virtual bool isMusicPlaying() const = 0;

  // Once a frame with the real seconds that passed (the silent backend ends sounds with it);
  // nothing for a backend whose device keeps its own time.
  virtual void advance(double /*realSeconds*/) {}
};

inline float clampVolume(float volume) {
  return volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume);
}

}  // namespace engine
