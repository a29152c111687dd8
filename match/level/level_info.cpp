/*
 * Starts a built level and gathers the parts it consists of. GetAllItem runs at the end of the
 * build and fills the spawner list and the arena pointer from the children; Initialize later walks
 * those same fields. A spawner added in between is therefore not spawned until GetAllItem has run
 * again.
 */
#include "match/level/level_info.hpp"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "game/boss/boss_fight_arena.hpp"
#include "game/player/player_manager.hpp"
#include "match/level/enemy_spawner.hpp"
#include "sdk/ads/placement/ad_canvas_helper.hpp"
#include "sdk/ads/placement/base_ad_canvas_object.hpp"

namespace Battle {
namespace {

// Clicks on billboards: a ray this long, no UI object ignored.
constexpr float kBillboardClickRay = 40.0f;

void placeBillboards(const std::vector<glm::vec3>& points) {
  // A level without points leaves the ad click handling and the ad camera as they were.
  if (points.empty()) return;
  AdCanvasHelper::InitClick(true, kBillboardClickRay, "");
  AdCanvasHelper::OnChangeCamera(engine::Camera::main());
  for (const glm::vec3& point : points) {
    BaseAdCanvasObject* board =
        AdCanvasHelper::GenAd(AdCanvasSize::Size6x5, {point.x, point.y, LevelInfo::kBillboardDepth},
                              false, glm::vec3(0.0f), nullptr, 0, false);
    // A point that gets no billboard is passed over; the remaining points are still tried.
    if (!board) continue;
    engine::Transform& t = board->transform();
    t.localScale = glm::vec3(LevelInfo::kBillboardScale);
    t.localRotation =
        glm::quat(glm::radians(glm::vec3(0.0f, LevelInfo::kBillboardTurnDegrees, 0.0f)));
  }
}

}  // namespace

void LevelInfo::Initialize(LevelController& lc) {
  // BuildLevel creates the root inactive, so it is switched on before the player and the enemies
  // are placed in it.
  gameObject().setActive(true);
  levelController = &lc;
  if (PlayerManager* player = PlayerManager::Instance()) {
    // Without a playerPos the player starts at the position of the level's own root.
    player->OnPlayLevel(playerPos ? playerPos->position() : transform().position());
  }
  for (EnemySpawner* spawner : enemySpawners) {
    if (spawner) spawner->SpawnEnemy(lc);
  }
  if (bossFightArena) bossFightArena->Initialize();
  placeBillboards(listPosAdmix);
}

void LevelInfo::GetAllItem() {
  enemySpawners = gameObject().getAllInChildren<EnemySpawner>(true);
  for (EnemySpawner* spawner : enemySpawners) {
    spawner->gameObject().setName(std::string(EnemyTypeName(spawner->enemyType)) + " Spawner");
  }
  bossFightArena = gameObject().getInChildren<BossFightArena>(true);
}

}  // namespace Battle
