#include "match/flow/game_manager.hpp"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.hpp"
#include "engine/core/development.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "game/bot/ai_character.hpp"
#include "game/character/character_match_info.hpp"
#include "game/common/audio_manager.hpp"
#include "game/common/game_settings.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_manager.hpp"
#include "match/data/data_manager.hpp"
#include "match/flow/camera_controller.hpp"
#include "match/flow/enemy_weapon_band.hpp"
#include "match/level/level_controller.hpp"
#include "match/level/lobby_manager.hpp"
#include "match/score/score_board.hpp"
#include "match/ui/ingame_screen.hpp"
#include "match/ui/ui_manager.hpp"
#include "match/ui/win_challenge.hpp"
#include "match/ui/win_screen.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/core/du_viviriv.hpp"
#include "sdk/core/game_res.hpp"
#include "sdk/core/prefs/prefs_key.hpp"
#include "sdk/core/prefs/prefs_util.hpp"
#include "sdk/core/sdk_manager.hpp"

namespace Battle {
namespace {

using rodove::sdk::AD_BANNER_POS;
using rodove::sdk::AD_State;
using rodove::sdk::AdsHelper;
using rodove::sdk::App_Open_ad_Orien;
using rodove::sdk::PrefsKey;

constexpr const char* kMenuMusic = "MainTheme";
constexpr float kMenuMusicVolume = 0.4f;
constexpr float kResultVolume = 0.8f;
constexpr float kBannerSeconds = 2.0f;
constexpr float kBossResultWait = 1.0f;
constexpr int kTargetFrameRate = 60;
constexpr int kTopBannerWidth = 320;

// 1 on, 0 off. The SDK's vibration switch reads the same key; the registry holds every
// declaration of it to this kind and default.
const PrefsKey<int> kVibrate{"key_config_vibrate", 1};

void setActive(engine::GameObject* object, bool on) {
  if (object) object->setActive(on);
}

// A scene without an audio manager stays silent.
void playSound(const char* clip) {
  if (AudioManager* audio = AudioManager::TryInstance()) {
    audio->PlayOneShot(clip, kResultVolume, 0.0f, nullptr);
  }
}

// "level_007_play": the event name with the level in three digits.
std::string levelEvent(const char* prefix, int level, const char* suffix) {
  // Three digits is a minimum: 7 becomes "007" and 1234 stays "1234". Sixteen characters hold the
  // longest int with its sign.
  char digits[16];
  std::snprintf(digits, sizeof digits, "%03d", level);
  return std::string(prefix) + digits + suffix;
}

// "yyyy-MM-dd": the stored day reads the same whatever the device's language.
std::string isoDate(const engine::DateTime& day) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year(), day.month(), day.day());
  return text;
}

// Accepts exactly what isoDate writes. The %c catches anything after the day: the scan must stop
// at 3 values, and a fourth means trailing text. Day 30 of month 2 passes the scan but fails the
// daysInMonth test.
std::optional<engine::DateTime> parseIsoDate(const std::string& text) {
  int year = 0, month = 0, day = 0;
  char tail = 0;
  if (text.size() != 10 ||
      std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &tail) != 3) {
    return std::nullopt;
  }
  if (year < 1 || month < 1 || month > 12 || day < 1 ||
      day > engine::DateTime::daysInMonth(year, month)) {
    return std::nullopt;
  }
  return engine::DateTime(year, month, day);
}

int normalLevel() {
  return rodove::sdk::GameRes::GetLevel(rodove::sdk::Level_type::Normal);
}

}  // namespace

int GameManager::MusicSetting() {
  return kMusicSetting.get();
}
void GameManager::MusicSetting(int value) {
  kMusicSetting.set(value);
}

int GameManager::SoundSetting() {
  return kSoundSetting.get();
}
void GameManager::SoundSetting(int value) {
  kSoundSetting.set(value);
}

int GameManager::VibrateSetting() {
  return kVibrate.get();
}
void GameManager::VibrateSetting(int value) {
  kVibrate.set(value);
}

void GameManager::start() {
  if (!runsMatchFlow) return;
  engine::Time::setTargetFrameRate(kTargetFrameRate);
  if (UIManager::TryInstance()) ingameScreen = UIManager::Ingame();
  BackToMenu();
  CheckNewDay();
  bannerToken_ = rodove::sdk::SDKManager::CBFinishloadDing().subscribe([] {
    if (auto* ads = AdsHelper::Instance()) {
      ads->showBanner(AD_BANNER_POS::TOP, App_Open_ad_Orien::Orien_Landscape, kTopBannerWidth,
                      0.0f);
    }
  });
  invoke("LoadAds", kLoadAdsDelay, [this] { LoadAds(); });
}

void GameManager::onDestroy() {
  rodove::sdk::SDKManager::CBFinishloadDing().unsubscribe(bannerToken_);
  Singleton::onDestroy();
}

// Compares whole days, with the time of day cut off. An empty store, as on a first run, counts as
// a new day without a warning; an unreadable one does too, but is logged.
bool GameManager::CheckNewDay() {
  const engine::DateTime today = engine::DateTime::now().date();
  const std::string stored = rodove::sdk::PrefsUtil::Yesterday();
  const std::optional<engine::DateTime> last = parseIsoDate(stored);
  if (!stored.empty() && !last) {
    engine::logWarning("match: the stored day \"" + stored +
                       "\" does not read as a date; a new day");
  }
  // A stored day later than today is not new either, so setting the clock back does not raise
  // resetDay again.
  if (last && *last >= today) return false;
  // Listeners run before the new day is stored, so during the event PrefsUtil::Yesterday still
  // gives the old one.
  resetDay.raise();
  rodove::sdk::PrefsUtil::Yesterday(isoDate(today));
  return true;
}

// Levels up to maxLevel are returned as they are. Beyond it one is drawn at random: with 10
// levels, level 12 gives 1 to 9.
int GameManager::CampaignLevelFor(int levelSelect, int maxLevel) {
  if (levelSelect <= maxLevel) return levelSelect;
  // maxLevel itself is never drawn; with one level there is nothing else to draw.
  if (maxLevel <= 1) return 1;
  return engine::Random::range(1, maxLevel);
}

void GameManager::update() {
  // Developer shortcut: frees the level, moves the player one level on and goes through the usual
  // play path.
  if (engine::Development::enabled() && engine::Input::pressed(engine::Key::N)) {
    if (levelController) levelController->FreeAll();
    DataManager::levelSelect(DataManager::levelSelect() + 1);
    DataManager::currentLevel(DataManager::levelSelect());
    OnClickPlay();
  }
  // The clock runs in a running campaign match alone; boss matches have no time limit, and pausing
  // stops it by changing the state.
  if (!runsMatchFlow || currentState != GAMESTATE::RUNNING || gameMode != GAMEMODE::CAMPAIGN) {
    return;
  }
  levelTimer -= engine::Time::deltaTime();
  if (ingameScreen) ingameScreen->UpdateTime(levelTimer);
  if (levelTimer > 0.0f) return;
  // At time up the score board decides. Without a board or a player to look up, the match counts
  // as won.
  bool isWin = true;
  PlayerManager* player = PlayerManager::TryInstance();
  if (ingameScreen && ingameScreen->scoreBoard && player && player->playerController) {
    isWin = ingameScreen->scoreBoard->CheckScore(player->playerController->infoCharacter.id);
  }
  FinishBattle(isWin, true);
}

// The pending result is stopped first, or its routine would later open the win screen over the
// menu. The camera comes after the player's reset and the lobby, because it is placed from the
// player's position.
void GameManager::BackToMenu() {
  StopResultSequence();
  currentState = GAMESTATE::STOP;
  if (AudioManager* audio = AudioManager::TryInstance()) {
    audio->StopAll();
    audio->PlayMusic(kMenuMusic, kMenuMusicVolume, true);
  }
  if (levelController) levelController->FreeAll();
  if (PlayerManager* player = PlayerManager::TryInstance()) player->ResetCharacter(true);
  if (lobbyManager) lobbyManager->OnEnterLobby();
  CameraOnPlayer();
  if (UIManager* ui = UIManager::TryInstance()) ui->ActiveScreen(ScreenName::MENU, true, true);
}

// Requests both ads ahead of their use, for the current normal level; start delays this by
// kLoadAdsDelay.
void GameManager::LoadAds() {
  AdsHelper* ads = AdsHelper::Instance();
  if (!ads) return;
  const int level = normalLevel();
  ads->loadFull4ThisTurn(false, level, true, nullptr);
  ads->loadGift4ThisTurn(level, [](AD_State) {});
}

void GameManager::OnClickPlay() {
  auto* sdk = rodove::sdk::SDKManager::Instance();
  if (sdk && !sdk->checkConnection("", "")) return;
  StopResultSequence();
  // A restart from inside a match comes here RUNNING (the settings popup resumed it on
  // closing): the old match stops before the ad, or its timer would end the freed level
  // behind an ad that stays up longer than the time left, and the countdown must not let the
  // timer and the fighters run either.
  currentState = GAMESTATE::STOP;
  if (DataManager* data = DataManager::TryInstance()) data->ResetBeforeMatch();
  // Every Play supersedes the one before: the end of an earlier Play's interstitial that
  // arrives late (after its watchdog, the match since started by this Play) starts nothing.
  const std::uint64_t play = ++playRequest_;
  AdsHelper* ads = AdsHelper::Instance();
  if (rodove::sdk::PrefsUtil::showAdBeforeLevel() != 0 || !ads) {
    StartMatch();
    return;
  }
  engine::Handle<GameManager> self = handleAs<GameManager>();
  const bool shown = ads->showFull(
      false, normalLevel(), false, false, "play_game", false, true,
      [self, play](AD_State state) {
        if (state != AD_State::AD_CLOSE && state != AD_State::AD_SHOW_FAIL) {
          return;
        }
        GameManager* game = self.get();
        if (!game || game->playRequest_ != play) return;
        game->StartMatch();
      },
      true);
  if (!shown) StartMatch();
}

void GameManager::StartMatch() {
  // Once per Play: a second end of the same show starts nothing more.
  ++playRequest_;
  if (gameMode == GAMEMODE::BOSS) {
    PlayBossLevel();
  } else {
    PlayCampaign();
  }
}

// Common setup of both modes. Clearing finishLevel lets the new level have its own result, and
// makes a result routine left from the last one end at its next check.
void GameManager::BeginLevel(float timer) {
  levelTimer = timer;
  finishLevel = false;
  if (ingameScreen) ingameScreen->UpdateTime(levelTimer);
  if (lobbyManager) lobbyManager->OnPlayLevel();
  if (AudioManager* audio = AudioManager::TryInstance()) audio->StopAll();
}

// Logs and loads by different numbers: the event carries currentLevel, the furthest reached, while
// the level loaded comes from levelSelect through CampaignLevelFor.
void GameManager::PlayCampaign() {
  rodove::sdk::DUViviriv::logEvent(levelEvent("level_", DataManager::currentLevel(), "_play"));
  BeginLevel(kCampaignSeconds);
  const int level = CampaignLevelFor(DataManager::levelSelect(), maxLevel);
  if (levelController) {
    // Next and Restart come here with the last level still standing: its billboards too.
    levelController->FreeAll();
    levelController->LoadLevel(level);
  }
  // A level that did not load went back to the menu.
  if (!levelController || !levelController->currentLevel) return;
  if (UIManager* ui = UIManager::TryInstance()) ui->ActiveScreen(ScreenName::INGAME, true, false);
  // Placed after the load, so the view starts from the player's position in the new level.
  CameraOnPlayer();
  InitializeScoreBoard();
}

// A timer of 0 does not end the match, since update leaves boss mode alone.
void GameManager::PlayBossLevel() {
  const int level = DataManager::currentBossLevelSelect();
  rodove::sdk::DUViviriv::logEvent(levelEvent("boss_level_", level, "_play"));
  BeginLevel(0.0f);
  if (UIManager* ui = UIManager::TryInstance()) ui->ActiveScreen(ScreenName::INGAME, true, false);
  // Comes before the load, unlike in PlayCampaign. CamOnStart resets the offset and stops size
  // tweens, so after LoadLevel it would undo a framing the level had set.
  CameraOnPlayer();
  if (levelController) {
    levelController->FreeAll();
    levelController->LoadLevel(level);
  }
  InitializeScoreBoard();
}

void GameManager::CameraOnPlayer() {
  PlayerManager* player = PlayerManager::TryInstance();
  CameraController* camera = CameraController::TryInstance();
  if (player && camera) camera->CamOnStart(player->gameObject().position());
}

// Must follow LoadLevel, as the bots' rows come from the level's enemies. The player's record goes
// first, and enemies that are not AICharacter are left out.
void GameManager::InitializeScoreBoard() {
  if (!ingameScreen || !ingameScreen->scoreBoard) return;
  PlayerManager* player = PlayerManager::TryInstance();
  std::vector<CharacterMatchInfo> records;
  if (player && player->playerController)
    records.push_back(player->playerController->infoCharacter);
  if (levelController) {
    for (const auto& enemy : levelController->enemies) {
      if (auto* bot = dynamic_cast<AICharacter*>(enemy.get()))
        records.push_back(bot->infoCharacter);
    }
  }
  ingameScreen->scoreBoard->InitializeScoreBoard(records);
}

// The first result stands: if the player dies and the time runs out close together, the second
// call returns at once and the level is not advanced or shown twice.
void GameManager::FinishBattle(bool isWin, bool timeUp) {
  if (finishLevel) return;
  finishLevel = true;
  if (isWin) {
    // A win moves the selected level on, and currentLevel only ever rises to meet it. Replaying 3
    // with 8 reached gives 4 and 8; winning 8 itself gives 9 and 9.
    DataManager::levelSelect(DataManager::levelSelect() + 1);
    if (DataManager::currentLevel() < DataManager::levelSelect()) {
      DataManager::currentLevel(DataManager::levelSelect());
    }
  }
  // Stops the countdown in update while the result plays.
  currentState = GAMESTATE::STOP;
  engine::logInfo(std::string("match: campaign match ") + (isWin ? "won" : "lost") +
                  (timeUp ? " at time up" : ""));
  StopResultSequence();
  result_ = startRoutine(IEWin(isWin, timeUp));
}

// Shows the banners one after the other, then frees the level and opens the win screen: about 4
// seconds at time up, 2 otherwise. After each wait finishLevel is tested again, because a level
// begun meanwhile has cleared it and must not be freed here.
engine::Routine GameManager::IEWin(bool isWin, bool timeUp) {
  if (CameraController* camera = CameraController::TryInstance()) camera->CamOnWin();
  if (timeUp) {
    if (ingameScreen) setActive(ingameScreen->timeUpAnnouncement, true);
    playSound("TimeUp");
    co_await engine::waitSeconds(kBannerSeconds);
    if (!finishLevel) co_return;
    if (ingameScreen) setActive(ingameScreen->timeUpAnnouncement, false);
  }
  playSound(isWin ? "Victory" : "Defeat");
  if (ingameScreen)
    setActive(isWin ? ingameScreen->victoryAnnouncement : ingameScreen->loseAnnouncement, true);
  co_await engine::waitSeconds(kBannerSeconds);
  // A match set up since then (not through OnClickPlay) owns the level now.
  if (!finishLevel) co_return;
  if (ingameScreen) {
    setActive(ingameScreen->victoryAnnouncement, false);
    setActive(ingameScreen->loseAnnouncement, false);
  }
  // The chart is taken before the level is freed and handed to the win screen afterwards.
  std::vector<CharacterMatchInfo> chart;
  if (ingameScreen && ingameScreen->scoreBoard)
    chart = ingameScreen->scoreBoard->GetScoreBoardChart();
  if (levelController) levelController->FreeAll();
  // Cleared while the routine is still running, so that a StopResultSequence reached from the
  // screen opened next does not stop the routine from inside itself.
  result_ = 0;
  if (UIManager* ui = UIManager::TryInstance()) {
    if (auto* screen = dynamic_cast<WinScreen*>(ui->ActiveScreen(ScreenName::WIN, true, true))) {
      screen->InitializeCharts(chart, isWin);
    }
  }
}

// Counterpart of FinishBattle for boss matches, under the same finishLevel guard and result_ slot.
// It leaves levelSelect and currentLevel untouched.
void GameManager::FinishBossChallenge(bool isWin) {
  if (finishLevel) return;
  finishLevel = true;
  currentState = GAMESTATE::STOP;
  engine::logInfo(std::string("match: boss match ") + (isWin ? "won" : "lost"));
  StopResultSequence();
  result_ = startRoutine(IEFinishBossChallenge(isWin));
}

// A win goes to the challenge screen after 1 second; a loss adds the defeat banner and takes 3. As
// in IEWin, each wait is followed by the finishLevel test before the level is freed.
engine::Routine GameManager::IEFinishBossChallenge(bool isWin) {
  co_await engine::waitSeconds(kBossResultWait);
  if (!finishLevel) co_return;
  if (!isWin) {
    playSound("Defeat");
    if (ingameScreen) setActive(ingameScreen->loseAnnouncement, true);
    co_await engine::waitSeconds(kBannerSeconds);
    if (!finishLevel) co_return;
  }
  if (levelController) levelController->FreeAll();
  result_ = 0;
  if (UIManager* ui = UIManager::TryInstance()) {
    if (auto* screen =
            dynamic_cast<WinChallenge*>(ui->ActiveScreen(ScreenName::WINBOSS, true, true))) {
      screen->SetStatusChallenge(isWin);
    }
  }
}

// May be called when no result is pending. The banners are hidden here because a routine stopped
// in the middle of a wait does not get to its own lines that hide them.
void GameManager::StopResultSequence() {
  if (result_ != 0) stopRoutine(result_);
  result_ = 0;
  if (ingameScreen) {
    setActive(ingameScreen->timeUpAnnouncement, false);
    setActive(ingameScreen->victoryAnnouncement, false);
    setActive(ingameScreen->loseAnnouncement, false);
  }
}

// A death is always a loss, whatever the score. In a campaign match timeUp is false, so the
// time-up banner is skipped.
void GameManager::OnPlayerDead() {
  engine::logInfo("match: the player is out of lives");
  if (gameMode == GAMEMODE::BOSS) {
    FinishBossChallenge(false);
  } else {
    FinishBattle(false, false);
  }
}

void GameManager::PauseGame() {
  SetMatchPaused(true);
}

void GameManager::ResumeGame() {
  SetMatchPaused(false);
}

// The state changes before the event is raised, so listeners already see the new one. The player
// follows, then the level controller; either may be absent.
void GameManager::SetMatchPaused(bool paused) {
  currentState = paused ? GAMESTATE::PAUSE : GAMESTATE::RUNNING;
  (paused ? onPause : OnResume).raise();
  PlayerManager* player = PlayerManager::TryInstance();
  if (player && player->playerController) {
    if (paused) {
      player->playerController->Pause();
    } else {
      player->playerController->Resume();
    }
  }
  if (!levelController) return;
  if (paused) {
    levelController->OnPause();
  } else {
    levelController->OnResume();
  }
}

void GameManager::UpdateScoreBoard(const CharacterMatchInfo& info) {
  // A fight without screens (fighter tests, benchmarks) has no board to show a score on.
  IngameScreen* screen = UIManager::Ingame();
  if (screen && screen->scoreBoard) screen->scoreBoard->UpdateScoreBoard(info);
}

// Goes by levelSelect itself, not by the level CampaignLevelFor picked. A player at 70 with 50
// levels replays one of 1 to 49, yet the bots draw from the band above 60. Without a data manager
// the result is "", no weapon.
std::string GameManager::GetWeaponForEnemy() {
  DataManager* data = DataManager::Instance();
  return data ? EnemyWeaponFor(DataManager::levelSelect(), data->weaponContainer) : std::string();
}

}  // namespace Battle
