#include "engine/audio/sdl/mixer_audio_backend.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <cmath>

#include "engine/core/log.hpp"

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
// 1024 sample frames at 44100 Hz make about 23 ms of sound per buffer.
constexpr int kChunkSamples = 1024;
// Mixer channels, so this many sounds can overlap; a sound asked for beyond that is dropped.
constexpr int kVoices = 32;

// ALSA writes each step of a failed device search to stderr itself (a dozen lines on a
// machine without a sound card); what the failure means reaches the log as one line instead.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

int mixerVolume(float volume) {
  // Maps 0..1 to the mixer's 0..128, rounded: 0.3 gives 38.4, so 38.
  return static_cast<int>(std::lround(clampVolume(volume) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::open(std::string& error) {
  // SDL loads the same ALSA library, so the handler holds for its search too.
  snd_lib_error_set_handler(quietAlsa);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // Without OGG support WAV files still play, so a failure here is not fatal.
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
    logWarning(std::string("audio: no OGG support: ") + Mix_GetError());
  }
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSamples) != 0) {
    error = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
  backend->channelVoice_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kVoices)), 0);
  return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  for (auto& [path, chunk] : chunks_) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::chunkFor(const AudioClip& clip) {
  const std::string key = clip.path.string();
  if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = Mix_LoadWAV(key.c_str());
  if (!chunk) logWarning("audio: cannot read '" + key + "': " + Mix_GetError());
  // A null is stored as well, so an unreadable file is tried and warned about once.
  chunks_[key] = chunk;
  return chunk;
}

int MixerAudioBackend::channelOf(VoiceId voice) const {
  if (!voice) return -1;
  for (std::size_t ch = 0; ch < channelVoice_.size(); ++ch) {
    // A finished sound keeps its entry until the channel is reused, so a match does not mean it
    // still sounds.
    if (channelVoice_[ch] == voice.value) return static_cast<int>(ch);
  }
  return -1;
}

VoiceId MixerAudioBackend::play(const AudioClip& clip, float volume, bool loop) {
  Mix_Chunk* chunk = chunkFor(clip);
  if (!chunk) return {};
  // Channel -1 takes the first free one. The last argument counts repeats: -1 is endless, 0 plays
  // once.
  const int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (ch < 0 || ch >= static_cast<int>(channelVoice_.size())) {
    logDebug("audio: no free voice for '" + clip.name + "'");
    return {};
  }
  // A channel keeps the volume of the sound before, so it is set at each start.
  Mix_Volume(ch, mixerVolume(volume));
  const VoiceId id{++lastId_};
  channelVoice_[static_cast<std::size_t>(ch)] = id.value;
  return id;
}

void MixerAudioBackend::stop(VoiceId voice) {
  const int ch = channelOf(voice);
  if (ch < 0) return;
  Mix_HaltChannel(ch);
  channelVoice_[static_cast<std::size_t>(ch)] = 0;
}

void MixerAudioBackend::pause(VoiceId voice) {
  // A finished channel is left alone: a pause flag there would outlive the sound.
  if (const int ch = channelOf(voice); ch >= 0 && Mix_Playing(ch) != 0) Mix_Pause(ch);
}

void MixerAudioBackend::resume(VoiceId voice) {
  if (const int ch = channelOf(voice); ch >= 0) Mix_Resume(ch);
}

void MixerAudioBackend::setVolume(VoiceId voice, float volume) {
  if (const int ch = channelOf(voice); ch >= 0) Mix_Volume(ch, mixerVolume(volume));
}

bool MixerAudioBackend::isPlaying(VoiceId voice) const {
  const int ch = channelOf(voice);
  // The mixer counts a paused channel as playing, hence both tests.
  return ch >= 0 && Mix_Playing(ch) != 0 && Mix_Paused(ch) == 0;
}

bool MixerAudioBackend::isPaused(VoiceId voice) const {
  const int ch = channelOf(voice);
  return ch >= 0 && Mix_Playing(ch) != 0 && Mix_Paused(ch) != 0;
}

void MixerAudioBackend::playMusic(const AudioClip& clip, float volume, bool loop) {
  const std::string path = clip.path.string();
  // The same path reuses the loaded track and starts it over. A different one frees the old track
  // first, so a failed load leaves no music.
  if (!music_ || musicPath_ != path) {
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = Mix_LoadMUS(path.c_str());
    musicPath_ = path;
    if (!music_) {
      logWarning("audio: cannot read music '" + path + "': " + Mix_GetError());
      musicPath_.clear();
      return;
    }
  }
  Mix_VolumeMusic(mixerVolume(volume));
  if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
    logWarning("audio: cannot play music '" + clip.name + "': " + Mix_GetError());
  }
}

void MixerAudioBackend::stopMusic() {
  Mix_HaltMusic();
}

void MixerAudioBackend::pauseMusic() {
  Mix_PauseMusic();
}

void MixerAudioBackend::resumeMusic() {
  Mix_ResumeMusic();
}

void MixerAudioBackend::setMusicVolume(float volume) {
  Mix_VolumeMusic(mixerVolume(volume));
}

bool MixerAudioBackend::isMusicPlaying() const {
  return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

}  // namespace engine
