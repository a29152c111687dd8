#pragma once

#include <string>

#include "engine/core/event.hpp"
#include "game/common/singleton.hpp"
#include "match/flow/game_mode.hpp"

namespace Battle {

struct CharacterMatchInfo;
class LevelController;
class LobbyManager;

// The game's match controller: the match state the fighters read, the mode, the player's
// settings, and where fighters report deaths and score changes.
//
// What stands here so far is what the fighters and the level runtime call; the match flow
// itself (starting campaign and boss matches, the timer, the result screens) comes with the
// match layer. Until then a scene that wants a fight loads a level or sets currentState to
// RUNNING itself. Main thread.
class GameManager : public Singleton<GameManager> {
 public:
  // Raised when the match is paused and resumed; bosses follow them. The pause itself comes
  // with the match flow: nothing raises them yet.
  static inline engine::Event<> onPause;
  static inline engine::Event<> OnResume;

  // STOP outside a running match.
  GAMESTATE currentState = GAMESTATE::STOP;
  GAMEMODE gameMode = GAMEMODE::CAMPAIGN;
  // Set by the scene.
  LevelController* levelController = nullptr;
  LobbyManager* lobbyManager = nullptr;
  // True once the current match has ended, so that a match ends once.
  bool finishLevel = false;
  // The number of campaign levels; set by the scene.
  int maxLevel = 0;
  // Raised when a launch finds a new calendar day (the daily reward listens).
  static inline engine::Event<> resetDay;

  // The settings, read from and written to the store at once: music and sound 1 (on) or -1
  // (off), default 1; vibration 1 or 0, default 1.
  static int MusicSetting();
  static void MusicSetting(int value);
  static int SoundSetting();
  static void SoundSetting(int value);
  static int VibrateSetting();
  static void VibrateSetting(int value);

  // Leaves any match for the menu: state STOP, the menu music, the level freed, the player
  // reset into the lobby, the camera on it, the menu screen with the coin counter.
  void BackToMenu();
  // Ends a campaign match once: a win moves the campaign on (the next level to play, and the
  // highest reached when it is passed); the state is STOP. The result sequence and screens
  // come with the match flow; for now the end is logged.
  void FinishBattle(bool isWin, bool timeUp);
  // Ends a boss match once (state STOP); the boss result comes with the match flow and is
  // logged for now.
  void FinishBossChallenge(bool isWin);
  // The player has no lives left. For now it only logs the fact: ending the match belongs to
  // the match flow.
  void OnPlayerDead();
  // A fighter's record changed: the in-game score board takes it.
  void UpdateScoreBoard(const CharacterMatchInfo& info);
  // The weapon template a bot spawned for the next campaign level (levelSelect) holds; ""
  // for none (see enemy_weapon_band.hpp).
  std::string GetWeaponForEnemy();
};

}  // namespace Battle
