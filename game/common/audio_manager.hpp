#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "game/common/singleton.hpp"

namespace engine {
class AudioSource;
class GameObject;
class Scene;
class Transform;
struct AudioClip;
}  // namespace engine

namespace Battle {

// The game's sounds: one-shot effects (with a fall-off by the distance to the listener), the
// music and the ambience, each on its own player, obeying the sound and music settings.
// Main thread.
class AudioManager : public Singleton<AudioManager> {
 public:
  // The authored lists of clip names (see the file for its fields).
  static constexpr const char* kDefaultContent = "audio/audio_manager.json";
  // Beyond this distance from the player an effect is silent; closer it fades linearly.
  static constexpr float kHearingDistance = 10.0f;

  // Set on the object before it is first active; moved into soundsFXDic then and released.
  std::vector<const engine::AudioClip*> sounds;
  // Clip name to clip; the first clip of a name wins.
  std::unordered_map<std::string, const engine::AudioClip*> soundsFXDic;
  std::vector<const engine::AudioClip*> musics;
  std::vector<const engine::AudioClip*> ambiences;
  engine::AudioSource* soundPlayer = nullptr;
  engine::AudioSource* musicPlayer = nullptr;
  engine::AudioSource* ambiencePlayer = nullptr;

  // An object "AudioManager" with its three players and the clips named by the content
  // file; a clip with no sound file is left out (the audio logs it), a missing or broken file
  // is logged and gives a manager without clips.
  static AudioManager& CreateInScene(engine::Scene& scene,
                                     std::string_view contentPath = kDefaultContent);

  // Plays an effect when the sound setting is 1 and there is a clip (a name that is in
  // soundsFXDic). With a delay the setting and the name are tested now and the distance
  // rule when it plays. With a target (may be null) the volume falls off with the 2-D
  // distance d from the player: 0 past 10 units, else volume x (1 - d / 10).
  void PlayOneShot(const engine::AudioClip* clip, float volume, float delay,
                   engine::Transform* target);
  void PlayOneShot(std::string_view clipName, float volume, float delay, engine::Transform* target);
  // When the music setting is 1: the first clip of that name starts on its player; an unknown
  // name does nothing.
  void PlayMusic(std::string_view clipName, float volume, bool isLoop);
  void PlayAmbience(std::string_view clipName, float volume, bool isLoop);
  void StopAll();
  void StopMusic();
  void StopSound();
  void StopAmbience();
  // The music player plays its current clip again.
  void ResumeMusic();
  // Who hears the effects: the player's manager hands itself over; without a listener every
  // effect plays at the volume it is given.
  void SetListener(const engine::GameObject& listener);

 protected:
  // Registers the instance, then fills the sound table from `sounds`.
  void awake() override;

 private:
  engine::Routine PlayLater(const engine::AudioClip* clip, float volume, float delay,
                            bool hasTarget, engine::Handle<engine::GameObject> target);
  void PlayNow(const engine::AudioClip& clip, float volume, const engine::Transform* target);
  static void PlayOn(engine::AudioSource* player, const std::vector<const engine::AudioClip*>& from,
                     std::string_view clipName, float volume, bool isLoop);

  engine::Handle<engine::GameObject> listener_;
};

}  // namespace Battle
