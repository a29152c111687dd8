#include "match/flow/game_manager.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "game/common/audio_manager.hpp"
#include "game/player/player_manager.hpp"
#include "match/data/data_manager.hpp"
#include "match/flow/camera_controller.hpp"
#include "match/flow/character_match_info.hpp"
#include "match/flow/enemy_weapon_band.hpp"
#include "match/level/level_controller.hpp"
#include "match/level/lobby_manager.hpp"
#include "match/score/score_board.hpp"
#include "match/ui/ingame_screen.hpp"
#include "match/ui/ui_manager.hpp"
#include "sdk/core/prefs_key.hpp"

namespace Battle {
namespace {

using rodove::sdk::PrefsKey;

constexpr const char* kMenuMusic = "MainTheme";
constexpr float kMenuMusicVolume = 0.4f;

// 1 on, -1 off (toggled by negation).
const PrefsKey<int> kMusic{"bt_music_setting", 1};
const PrefsKey<int> kSound{"bt_sound_setting", 1};
// 1 on, 0 off. The SDK's vibration switch reads the same key; the registry holds every
// declaration of it to this kind and default.
const PrefsKey<int> kVibrate{"key_config_vibrate", 1};

}  // namespace

int GameManager::MusicSetting() {
  return kMusic.get();
}
void GameManager::MusicSetting(int value) {
  kMusic.set(value);
}

int GameManager::SoundSetting() {
  return kSound.get();
}
void GameManager::SoundSetting(int value) {
  kSound.set(value);
}

int GameManager::VibrateSetting() {
  return kVibrate.get();
}
void GameManager::VibrateSetting(int value) {
  kVibrate.set(value);
}

void GameManager::OnPlayerDead() {
  engine::logInfo("match: the player is out of lives");
}

void GameManager::UpdateScoreBoard(const CharacterMatchInfo& info) {
  UIManager* ui = UIManager::Instance();
  auto* screen = ui ? dynamic_cast<IngameScreen*>(ui->GetScreen(ScreenName::INGAME)) : nullptr;
  if (screen && screen->scoreBoard) screen->scoreBoard->UpdateScoreBoard(info);
}

void GameManager::BackToMenu() {
  currentState = GAMESTATE::STOP;
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->StopAll();
    audio->PlayMusic(kMenuMusic, kMenuMusicVolume, true);
  }
  if (levelController) levelController->FreeAll();
  PlayerManager* player = PlayerManager::Instance();
  if (player) player->ResetCharacter(true);
  if (lobbyManager) lobbyManager->OnEnterLobby();
  if (player) {
    if (CameraController* camera = CameraController::Instance()) {
      camera->CamOnStart(player->transform().position());
    }
  }
  if (UIManager* ui = UIManager::Instance()) ui->ActiveScreen(ScreenName::MENU, true, true);
}

void GameManager::FinishBattle(bool isWin, bool timeUp) {
  if (finishLevel) return;
  finishLevel = true;
  if (isWin) {
    DataManager::levelSelect(DataManager::levelSelect() + 1);
    if (DataManager::currentLevel() < DataManager::levelSelect()) {
      DataManager::currentLevel(DataManager::levelSelect());
    }
  }
  currentState = GAMESTATE::STOP;
  engine::logInfo(std::string("match: campaign match ") + (isWin ? "won" : "lost") +
                  (timeUp ? " at time up" : ""));
}

void GameManager::FinishBossChallenge(bool isWin) {
  if (finishLevel) return;
  finishLevel = true;
  currentState = GAMESTATE::STOP;
  engine::logInfo(std::string("match: boss match ") + (isWin ? "won" : "lost"));
}

std::string GameManager::GetWeaponForEnemy() {
  DataManager* data = DataManager::Instance();
  return data ? EnemyWeaponFor(DataManager::levelSelect(), data->weaponContainer) : std::string();
}

}  // namespace Battle
