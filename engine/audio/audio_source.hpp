#pragma once

#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/core/component.hpp"

namespace engine {

struct AudioClip;

// A player of sounds on a scene object: one main clip (played, paused, stopped, looped) plus
// any number of overlapping one-shots. Everything it plays stops when the object is
// deactivated or destroyed. Needs the engine's AudioService. Main thread.
class AudioSource : public Component {
 public:
  // The clip play() starts; changing it does not touch what already plays.
  const AudioClip* clip = nullptr;
  bool loop = false;

  float volume() const { return volume_; }
  // 0..1, clamped; applied at once to the main clip (one-shots keep the volume they began with).
  void setVolume(float volume);

  // Starts `clip` from its beginning, replacing the main clip if it plays.
  void play();
  // Stops the main clip and every one-shot of this source.
  void stop();
  // Holds the main clip where it is; resume() continues it.
  void pause();
  void resume();
  // The main clip is sounding (not paused, not ended).
  bool isPlaying() const;
  bool isPaused() const;

  // Plays `clip` once over whatever plays, at volume() x volumeScale. Null does nothing.
  void playOneShot(const AudioClip* clip, float volumeScale = 1.0f);
  // One-shots of this source still sounding.
  int playingOneShotCount() const;

 protected:
  void onDisable() override;
  void onDestroy() override;

 private:
  VoiceId main_;
  std::vector<VoiceId> oneShots_;
  float volume_ = 1.0f;
};

}  // namespace engine
