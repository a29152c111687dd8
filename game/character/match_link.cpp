#include "game/character/match_link.hpp"

#include "match/flow/game_manager.hpp"
#include "match/ui/ui_manager.hpp"

namespace Battle {

GAMESTATE MatchState() {
  const GameManager* game = GameManager::TryInstance();
  return game ? game->currentState : GAMESTATE::RUNNING;
}

LevelController* CurrentLevel() {
  const GameManager* game = GameManager::TryInstance();
  return game ? game->levelController : nullptr;
}

IngameScreen* CurrentIngameScreen() {
  return UIManager::Ingame();
}

void ReportMatchRecord(const CharacterMatchInfo& record) {
  if (GameManager* game = GameManager::TryInstance()) game->UpdateScoreBoard(record);
}

void ReportPlayerOutOfLives() {
  if (GameManager* game = GameManager::TryInstance()) game->OnPlayerDead();
}

void ReportBossFightWon() {
  if (GameManager* game = GameManager::TryInstance()) game->FinishBossChallenge(true);
}

std::string WeaponForNewBot() {
  GameManager* game = GameManager::TryInstance();
  return game ? game->GetWeaponForEnemy() : std::string();
}

engine::Event<>& MatchPaused() {
  return GameManager::onPause;
}

engine::Event<>& MatchResumed() {
  return GameManager::OnResume;
}

}  // namespace Battle
