#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/engine_service.hpp"

namespace engine {

class SilentAudioBackend;

struct AudioOptions {
  // Silent bookkeeping only, no device is opened.
  bool headless = true;
  // Folders searched in order for "<name>.wav", then "<name>.ogg". Empty: defaultSoundDirs().
  std::vector<std::filesystem::path> soundDirs;
};

// Sound for the engine: clips by name, one-shots, the music track, and the voices that
// AudioSource components play. With a window it opens the sound device; when that fails (or
// when headless) it keeps going silently, since a game without sound beats no game. Main
// thread.
class AudioService final : public EngineService {
 public:
  explicit AudioService(AudioOptions options = {});
  ~AudioService() override;

  // The sounds made at build time, then the authored ones in the assets folder's sounds/.
  static std::vector<std::filesystem::path> defaultSoundDirs();

  // The audio of the running engine; asserts that it has one.
  static AudioService& current();

  // The clip of that name, loaded on first use. A name with no file gives null and one warning.
  const AudioClip* clip(std::string_view name);

  // Plays the whole clip once at `volume` (0..1); nothing for a null clip.
  VoiceId playOneShot(const AudioClip* clip, float volume = 1.0f);

  // The one music track. A null clip does nothing; a new track replaces the old one.
  void playMusic(const AudioClip* clip, float volume, bool loop = true);
  void stopMusic();
  // Pausing keeps the position; resuming continues from there.
  void pauseMusic();
  void resumeMusic();
  void setMusicVolume(float volume);
  float musicVolume() const { return musicVolume_; }
  bool isMusicPlaying() const;
  // The track last started (it may have been stopped since), or null.
  const AudioClip* musicClip() const { return musicClip_; }

  AudioBackend& backend() { return *backend_; }
  // The silent bookkeeping when no device plays (headless, or the device failed), else null.
  SilentAudioBackend* silent() { return silent_; }

  void endFrame() override;

 private:
  std::unique_ptr<AudioBackend> backend_;
  SilentAudioBackend* silent_ = nullptr;
  std::vector<std::filesystem::path> soundDirs_;
  std::unordered_map<std::string, std::unique_ptr<AudioClip>> clips_;  // null: known missing
  const AudioClip* musicClip_ = nullptr;
  float musicVolume_ = 1.0f;
};

}  // namespace engine
