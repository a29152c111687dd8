#pragma once

namespace engine {
class UiCanvas;
class UiRect;
}  // namespace engine

// The game's one entry to audio ads: a short sound advertisement with its logo in a screen
// rectangle during a match. Each static entry does nothing while no helper object exists,
// which is the case until the audio-ad providers are built: no audio ad plays and no logo is
// shown. Main thread.
class AdAudioHelper {
 public:
  // An audio ad with its logo in `rectTf` on `cv`, when one may play.
  static void show(engine::UiCanvas* cv, engine::UiRect* rectTf);
  // The ad playing, if any, is hidden.
  static void hide();
};
