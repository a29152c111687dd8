/*
 * Turns clip names into cached AudioClip records and passes playback on to one backend chosen at
 * construction: the sound device, or silent bookkeeping when headless or when the device does not
 * open. A caller first asks clip() for a pointer, then hands it to playOneShot() or playMusic(),
 * which ignore null, so a missing sound needs no check on the way. The service keeps the last
 * track and the music volume itself, and endFrame() tells the backend how much time has passed.
 */
#include "engine/audio/audio_service.hpp"

#include <cassert>

#include "engine/assets/resources.hpp"
#include "engine/audio/null/silent_audio_backend.hpp"
#include "engine/audio/sdl/mixer_audio_backend.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace engine {
namespace {

// A clip name is a file name without its extension, never a path.
bool isPlainName(std::string_view name) {
  return !name.empty() && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name != "." && name != "..";
}

}  // namespace

AudioService::AudioService(AudioOptions options) : soundDirs_(std::move(options.soundDirs)) {
  if (soundDirs_.empty()) soundDirs_ = defaultSoundDirs();
  if (!options.headless) {
    std::string error;
    if (auto device = MixerAudioBackend::open(error)) {
      backend_ = std::move(device);
    } else {
      logWarning("audio: cannot open the sound device (" + error + "), playing silently");
    }
  }
  // Also reached after a failed open, so backend_ is set from here on and the other methods use it
  // unchecked.
  if (!backend_) {
    auto silent = std::make_unique<SilentAudioBackend>();
    silent_ = silent.get();
    backend_ = std::move(silent);
  }
}

AudioService::~AudioService() = default;

std::vector<std::filesystem::path> AudioService::defaultSoundDirs() {
  std::vector<std::filesystem::path> dirs;
#ifdef DUNVALE_GENERATED_ASSETS_DIR
  dirs.emplace_back(std::filesystem::path(DUNVALE_GENERATED_ASSETS_DIR) / "sounds");
#endif
  dirs.emplace_back(Resources::assetsDir() / "sounds");
  return dirs;
}

AudioService& AudioService::current() {
  auto* audio = Engine::current().service<AudioService>();
  assert(audio && "the engine has no audio service");
  return *audio;
}

const AudioClip* AudioService::clip(std::string_view name) {
  const std::string key(name);
  if (auto it = clips_.find(key); it != clips_.end()) return it->second.get();
  std::unique_ptr<AudioClip> found;
  if (isPlainName(name)) {
    // The folder outranks the extension: an .ogg in the first folder beats a .wav of the same name
    // in the second.
    for (const auto& dir : soundDirs_) {
      for (const char* ext : {".wav", ".ogg"}) {
        std::filesystem::path path = dir / (key + ext);
        std::error_code ec;
        // The error_code form reports trouble as false instead of throwing, so the search moves
        // on.
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        found = std::make_unique<AudioClip>();
        found->name = key;
        found->lengthSeconds = std::string_view(ext) == ".wav" ? wavLengthSeconds(path) : 0.0;
        found->path = std::move(path);
        break;
      }
      if (found) break;
    }
  }
  if (!found) logWarning("audio: no sound clip named '" + key + "'");
  const AudioClip* result = found.get();
  // Misses are stored as null too, which is what limits the warning to one per name. Clips sit
  // behind unique_ptr, so pointers given out survive a rehash of the map.
  clips_.emplace(key, std::move(found));
  return result;
}

VoiceId AudioService::playOneShot(const AudioClip* clip, float volume) {
  if (!clip) return {};
  return backend_->play(*clip, volume, false);
}

void AudioService::playMusic(const AudioClip* clip, float volume, bool loop) {
  if (!clip) return;
  musicClip_ = clip;
  musicVolume_ = clampVolume(volume);
  backend_->playMusic(*clip, musicVolume_, loop);
}

void AudioService::stopMusic() {
  backend_->stopMusic();
}

void AudioService::pauseMusic() {
  backend_->pauseMusic();
}

void AudioService::resumeMusic() {
  backend_->resumeMusic();
}

void AudioService::setMusicVolume(float volume) {
  musicVolume_ = clampVolume(volume);
  backend_->setMusicVolume(musicVolume_);
}

bool AudioService::isMusicPlaying() const {
  return backend_->isMusicPlaying();
}

void AudioService::endFrame() {
  backend_->advance(Time::unscaledDeltaTime());
}

}  // namespace engine
