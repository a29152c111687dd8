#include "game/common/audio_manager.hpp"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/assets/content_record.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_service.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "game/common/game_settings.hpp"

namespace Battle {
namespace {

constexpr int kSettingOn = 1;

std::vector<const engine::AudioClip*> clipsNamed(const engine::ContentRecord& content,
                                                 const char* field) {
  std::vector<const engine::AudioClip*> clips;
  auto& audio = engine::AudioService::current();
  for (const std::string& name : content.texts(field)) {
    // Names without a clip are dropped, so the result may be shorter than the authored list but
    // holds no null.
    if (const engine::AudioClip* clip = audio.clip(name)) clips.push_back(clip);
  }
  return clips;
}

engine::AudioSource& player(engine::Scene& scene, engine::GameObject& parent, const char* name) {
  return scene.create(name, &parent.transform()).add<engine::AudioSource>();
}

}  // namespace

AudioManager& AudioManager::CreateInScene(engine::Scene& scene, std::string_view contentPath) {
  // Built inactive, so the clip lists are in place when it wakes.
  engine::GameObject& object = scene.create("AudioManager", nullptr, false);
  engine::AudioSource& sound = player(scene, object, "SoundPlayer");
  engine::AudioSource& music = player(scene, object, "MusicPlayer");
  engine::AudioSource& ambience = player(scene, object, "AmbiencePlayer");
  AudioManager& manager = object.add<AudioManager>();
  manager.soundPlayer = &sound;
  manager.musicPlayer = &music;
  manager.ambiencePlayer = &ambience;
  const engine::ContentRecord content = engine::ContentRecord::load(contentPath);
  manager.sounds = clipsNamed(content, "sounds");
  manager.musics = clipsNamed(content, "musics");
  manager.ambiences = clipsNamed(content, "ambiences");
  // Activation comes after the lists are filled because awake reads `sounds` once and then empties
  // it.
  object.setActive(true);
  return manager;
}

void AudioManager::awake() {
  Singleton<AudioManager>::awake();
  for (const engine::AudioClip* clip : sounds) {
    // emplace leaves an existing key alone, which is why the first clip of a repeated name is the
    // one kept.
    if (clip) soundsFXDic.emplace(clip->name, clip);
  }
  sounds.clear();
  sounds.shrink_to_fit();
}

void AudioManager::PlayOneShot(const engine::AudioClip* clip, float volume, float delay,
                               engine::Transform* target) {
  if (kSoundSetting.get() != kSettingOn || !clip) return;
  if (delay != 0.0f) {
    startRoutine(
        PlayLater(clip, volume, delay, target != nullptr,
                  target ? target->gameObject().handle() : engine::Handle<engine::GameObject>()));
    return;
  }
  PlayNow(*clip, volume, target);
}

void AudioManager::PlayOneShot(std::string_view clipName, float volume, float delay,
                               engine::Transform* target) {
  if (kSoundSetting.get() != kSettingOn) return;
  const auto it = soundsFXDic.find(std::string(clipName));
  if (it == soundsFXDic.end()) return;
  PlayOneShot(it->second, volume, delay, target);
}

engine::Routine AudioManager::PlayLater(const engine::AudioClip* clip, float volume, float delay,
                                        bool hasTarget, engine::Handle<engine::GameObject> target) {
  co_await engine::waitSeconds(delay);
  // A source that went away meanwhile is heard as if it had none.
  engine::GameObject* from = hasTarget ? target.get() : nullptr;
  PlayNow(*clip, volume, from ? &from->transform() : nullptr);
}

void AudioManager::PlayNow(const engine::AudioClip& clip, float volume,
                           const engine::Transform* target) {
  if (target) {
    if (const engine::GameObject* listener = listener_.get()) {
      const glm::vec3 a = listener->transform().position();
      const glm::vec3 b = target->position();
      const float d = glm::distance(glm::vec2(a.x, a.y), glm::vec2(b.x, b.y));
      volume = d > kHearingDistance ? 0.0f : volume * (1.0f - d / kHearingDistance);
    }
  }
  if (soundPlayer) soundPlayer->playOneShot(&clip, volume);
}

void AudioManager::SetListener(const engine::GameObject& listener) {
  listener_ = listener.handle();
}

void AudioManager::PlayOn(engine::AudioSource* player,
                          const std::vector<const engine::AudioClip*>& from,
                          std::string_view clipName, float volume, bool isLoop) {
  if (kMusicSetting.get() != kSettingOn || !player) return;
  const auto it = std::find_if(from.begin(), from.end(), [clipName](const engine::AudioClip* c) {
    return c && c->name == clipName;
  });
  if (it == from.end()) return;
  player->clip = *it;
  player->loop = isLoop;
  player->setVolume(volume);
  player->play();
}

void AudioManager::PlayMusic(std::string_view clipName, float volume, bool isLoop) {
  PlayOn(musicPlayer, musics, clipName, volume, isLoop);
}

void AudioManager::PlayAmbience(std::string_view clipName, float volume, bool isLoop) {
  PlayOn(ambiencePlayer, ambiences, clipName, volume, isLoop);
}

void AudioManager::StopAll() {
  StopMusic();
  StopSound();
  StopAmbience();
}

void AudioManager::StopMusic() {
  if (musicPlayer) musicPlayer->stop();
}

void AudioManager::StopSound() {
  if (soundPlayer) soundPlayer->stop();
}

void AudioManager::StopAmbience() {
  if (ambiencePlayer) ambiencePlayer->stop();
}

void AudioManager::ResumeMusic() {
  // The clip is the one a previous PlayMusic left on the player; before that there is nothing to
  // resume.
  if (musicPlayer && musicPlayer->clip) musicPlayer->play();
}

}  // namespace Battle
