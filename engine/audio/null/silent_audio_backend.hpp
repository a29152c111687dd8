#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.hpp"

namespace engine {

// Plays nothing but keeps the books a device would: which sounds play, at what volume, for how
// long, and a log of everything started, so tests and headless runs can see what was heard.
// A sound (or a track that does not loop) ends once its clip's length has passed in real time,
// pauses excluded; a clip of unknown length ends at the next advance. Looping ones play until
// stopped.
class SilentAudioBackend final : public AudioBackend {
 public:
  struct Started {
    std::string clip;
    float volume = 0.0f;
    bool loop = false;
    bool music = false;
    double atSeconds = 0.0;  // real seconds since the backend was made
  };
  struct Voice {
    std::string clip;
    float volume = 0.0f;
    bool loop = false;
    bool paused = false;
    double remaining = 0.0;  // seconds left, for non-looping sounds
  };
  struct Music {
    std::string clip;  // empty: no track
    float volume = 0.0f;
    bool loop = false;
    bool playing = false;
    bool paused = false;
    double remaining = 0.0;  // seconds left, for a track that does not loop
  };

  const char* name() const override { return "silent"; }

  VoiceId play(const AudioClip& clip, float volume, bool loop) override;
  void stop(VoiceId voice) override;
  void pause(VoiceId voice) override;
  void resume(VoiceId voice) override;
  void setVolume(VoiceId voice, float volume) override;
  bool isPlaying(VoiceId voice) const override;
  bool isPaused(VoiceId voice) const override;

  void playMusic(const AudioClip& clip, float volume, bool loop) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  void setMusicVolume(float volume) override;
  bool isMusicPlaying() const override;

  void advance(double realSeconds) override;

  // A long headless run keeps only the newest of its starts.
  static constexpr std::size_t kMaxKept = 10000;

  // Every sound and track started (the newest kMaxKept), oldest first.
  const std::vector<Started>& started() const { return started_; }
  void clearStarted() { started_.clear(); }
  // The sound behind a live id (playing or paused), or null.
  const Voice* voice(VoiceId id) const;
  std::size_t activeVoiceCount() const { return voices_.size(); }
  const Music& music() const { return music_; }

 private:
  void record(Started started);

  std::unordered_map<std::uint64_t, Voice> voices_;
  std::vector<Started> started_;
  Music music_;
  double now_ = 0.0;
  std::uint64_t lastId_ = 0;
};

}  // namespace engine
