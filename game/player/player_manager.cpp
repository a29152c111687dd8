#include "game/player/player_manager.hpp"

#include "engine/core/game_object.hpp"
#include "game/character/match_link.hpp"
#include "game/common/audio_manager.hpp"
#include "game/player/input_handle.hpp"
#include "game/player/player_controller.hpp"

namespace Battle {

void PlayerManager::awake() {
  Singleton::awake();
  HandListener();
}

void PlayerManager::start() {
  HandListener();
}

void PlayerManager::HandListener() {
  if (AudioManager* audio = AudioManager::TryInstance()) audio->SetListener(gameObject());
}

void PlayerManager::Initialize() {
  if (playerController) playerController->Initialize(*this);
}

void PlayerManager::OnPlayLevel(const glm::vec3& position) {
  // Moved before the reset, because the controller goes into play, and later respawns, at the
  // position it finds then.
  gameObject().setPosition(position);
  ResetCharacter(false);
}

void PlayerManager::ResetCharacter(bool menu) {
  if (input) input->ResetInput();
  if (!playerController) return;
  playerController->Active();
  if (menu) playerController->StopAll();
}

void PlayerManager::OnDie() {
  ReportPlayerOutOfLives();
}

void PlayerManager::update() {
  if (playerController) playerController->UpdateScript();
}

void PlayerManager::fixedUpdate() {
  if (playerController) playerController->UpdatePhysic();
}

}  // namespace Battle
