/*
 * Passes start-up, level set-up, frame steps and physics steps on to the PlayerController, and a
 * final death on to the GameManager. Calls whose target pointer is null are skipped.
 */
#include "game/player/player_manager.hpp"

#include "engine/core/game_object.hpp"
#include "game/player/input_handle.hpp"
#include "game/player/player_controller.hpp"
#include "match/flow/game_manager.hpp"

namespace Battle {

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
  if (GameManager* game = GameManager::Instance()) game->OnPlayerDead();
}

void PlayerManager::update() {
  if (playerController) playerController->UpdateScript();
}

void PlayerManager::fixedUpdate() {
  if (playerController) playerController->UpdatePhysic();
}

}  // namespace Battle
