#pragma once

#include <cstdint>
#include <string>

#include "engine/core/event.hpp"
#include "engine/core/routine.hpp"
#include "game/character/game_mode.hpp"
#include "game/common/singleton.hpp"

namespace Battle {

struct CharacterMatchInfo;
class DataManager;
class IngameScreen;
class LevelController;
class LobbyManager;

// The game's match controller: the match state the fighters read, the mode, the player's
// settings, the campaign timer and the way from the menu into a campaign or boss match and
// through its result sequence to the result screen. Fighters report deaths and score changes
// here. Main thread.
class GameManager : public Singleton<GameManager> {
 public:
  // Seconds of a campaign match.
  static constexpr float kCampaignSeconds = 60.0f;
  // How long after the first frame the ads of the level are preloaded.
  static constexpr float kLoadAdsDelay = 2.0f;

  // A new calendar day was seen at launch (once per launch).
  static inline engine::Event<> resetDay;
  // Raised by PauseGame and ResumeGame.
  static inline engine::Event<> onPause;
  static inline engine::Event<> OnResume;

  // STOP outside a running match.
  GAMESTATE currentState = GAMESTATE::STOP;
  GAMEMODE gameMode = GAMEMODE::CAMPAIGN;
  // Set by the scene.
  DataManager* dataManager = nullptr;
  LevelController* levelController = nullptr;
  LobbyManager* lobbyManager = nullptr;
  // The campaign countdown, seconds.
  float levelTimer = 0.0f;
  // Looked up on the first frame.
  IngameScreen* ingameScreen = nullptr;
  // True once the current match has ended, so that a match ends once.
  bool finishLevel = false;
  // The number of campaign levels; set by the scene.
  int maxLevel = 0;
  // Whether this manager runs the game's flow: the first frame opens the game (the menu, the
  // daily reset, the banner hook, the ads' preload) and the campaign timer counts. The game's
  // scene sets it; scenes that set a match up themselves (the development arena, tests of the
  // fighters and the level) leave it off, and their match lasts until its fighters end it.
  bool runsMatchFlow = false;

  // The settings, read from and written to the store at once: music and sound 1 (on) or -1
  // (off), default 1; vibration 1 or 0, default 1.
  static int MusicSetting();
  static void MusicSetting(int value);
  static int SoundSetting();
  static void SoundSetting(int value);
  static int VibrateSetting();
  static void VibrateSetting(int value);

  // Leaves any match for the menu: a result sequence still running stops, state STOP, the
  // menu music, the level freed, the player reset into the lobby, the camera on it, the menu
  // screen with the coin counter.
  void BackToMenu();
  // Preloads the interstitial and the rewarded ad for the campaign level.
  void LoadAds();
  // Starts a match in gameMode once the connection gate lets it, after the interstitial
  // before a level when one shows. Play, Next, Replay, Restart and the level buttons call it.
  void OnClickPlay();
  // Set up and start a match in their mode at once.
  void PlayCampaign();
  void PlayBossLevel();
  // Ends a campaign match once: a win moves the campaign on (the next level to play, and the
  // highest reached when it is passed); state STOP; then the banners and sounds of the end
  // and the WIN screen with the ranking.
  void FinishBattle(bool isWin, bool timeUp);
  // Ends a boss match once: state STOP, then the boss result screen.
  void FinishBossChallenge(bool isWin);
  // The player has no lives left: the match of the current mode is lost.
  void OnPlayerDead();
  // A fighter's record changed: the in-game score board takes it.
  void UpdateScoreBoard(const CharacterMatchInfo& info);
  // The match pause (the setting and tutorial popups): the player's controller and every
  // enemy of the level pause and resume with it.
  void PauseGame();
  void ResumeGame();
  void SwitchGameState(GAMESTATE state) { currentState = state; }
  void OnSelectMode(GAMEMODE mode) { gameMode = mode; }
  // The weapon template a bot spawned for the next campaign level (levelSelect) holds; ""
  // for none (see enemy_weapon_band.hpp).
  std::string GetWeaponForEnemy();

  // The daily reset: raises resetDay and stores today when the stored day ("bt_yesterday",
  // an ISO date) is empty, does not parse, or is before today. True when it raised.
  static bool CheckNewDay();
  // The campaign level a match loads for the level to play: past the last level, one drawn
  // from 1..maxLevel-1 (level 1 when there is only one).
  static int CampaignLevelFor(int levelSelect, int maxLevel);

 protected:
  // The first frame: the menu, the daily reset, the top banner's hook, the ads' preload.
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  engine::Routine IEWin(bool isWin, bool timeUp);
  engine::Routine IEFinishBossChallenge(bool isWin);
  void StartMatch();
  void StopResultSequence();
  void SetMatchPaused(bool paused);
  // What both modes do first: the clock set and shown, the lobby told, the sounds stopped.
  void BeginLevel(float timer);
  // The camera framed on the player where the player stands now.
  void CameraOnPlayer();
  // The player's record first, then every bot's, in the level's order.
  void InitializeScoreBoard();

  // Counts the Plays and the matches they started; an interstitial's end starts a match only
  // while its Play is the last thing that happened.
  std::uint64_t playRequest_ = 0;
  engine::RoutineId result_ = 0;
  engine::EventToken bannerToken_ = 0;
};

}  // namespace Battle
