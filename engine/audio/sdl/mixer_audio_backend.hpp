#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.hpp"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

// Sound through SDL2_mixer on the default device: sounds on mixer channels (files decoded
// once and kept), the music track streamed from its file.
class MixerAudioBackend final : public AudioBackend {
 public:
  // Opens the device; null, with the reason in `error`, when there is none.
  static std::unique_ptr<MixerAudioBackend> open(std::string& error);
  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  const char* name() const override { return "sdl_mixer"; }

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

 private:
  MixerAudioBackend() = default;
  Mix_Chunk* chunkFor(const AudioClip& clip);
  // The channel the voice still owns, or -1 when the id is stale.
  int channelOf(VoiceId voice) const;

  std::unordered_map<std::string, Mix_Chunk*> chunks_;  // by file path; null: unreadable
  std::vector<std::uint64_t> channelVoice_;             // the voice that last took each channel
  _Mix_Music* music_ = nullptr;
  std::string musicPath_;
  std::uint64_t lastId_ = 0;
};

}  // namespace engine
