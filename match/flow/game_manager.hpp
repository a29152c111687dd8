#pragma once

#include "game/common/singleton.hpp"
#include "match/flow/game_mode.hpp"

namespace Battle {

struct CharacterMatchInfo;

// The game's match controller: the match state the fighters read, the mode, the player's
// settings, and where fighters report deaths and score changes.
//
// What stands here so far is what the fighters call; the match flow itself (menu, campaign
// and boss matches, timer, results) and the score board it feeds come with the match layer.
// Until then a scene that wants a fight sets currentState to RUNNING itself. Main thread.
class GameManager : public Singleton<GameManager> {
 public:
  // STOP outside a running match.
  GAMESTATE currentState = GAMESTATE::STOP;
  GAMEMODE gameMode = GAMEMODE::CAMPAIGN;

  // The settings, read from and written to the store at once: music and sound 1 (on) or -1
  // (off), default 1; vibration 1 or 0, default 1.
  static int MusicSetting();
  static void MusicSetting(int value);
  static int SoundSetting();
  static void SoundSetting(int value);
  static int VibrateSetting();
  static void VibrateSetting(int value);

  // The player has no lives left. For now it only logs the fact: ending the match belongs to
  // the match flow.
  void OnPlayerDead();
  // A fighter's record changed; the score board takes it once it exists (nothing yet).
  void UpdateScoreBoard(const CharacterMatchInfo& info);
};

}  // namespace Battle
