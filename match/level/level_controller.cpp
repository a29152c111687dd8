#include "match/level/level_controller.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/assets/pool_registry.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/statics.hpp"
#include "engine/core/transform.hpp"
#include "game/character/controller.hpp"
#include "game/common/audio_manager.hpp"
#include "game/level/ground_item.hpp"
#include "match/flow/game_manager.hpp"
#include "match/level/level_info.hpp"
#include "match/ui/ingame_screen.hpp"
#include "match/ui/ui_manager.hpp"
#include "sdk/ads/placement/ad_canvas_helper.hpp"
#include "sdk/core/sdk_util.hpp"

namespace Battle {
namespace {

// A roll of 0..99 above this drops nothing.
constexpr int kDropRollMax = 50;
constexpr float kCueVolume = 1.0f;
constexpr const char* kFightMusic = "He is a Punk";
constexpr float kFightMusicVolume = 0.3f;

IngameScreen* ingameScreen() {
  UIManager* ui = UIManager::Instance();
  return ui ? UIManager::Ingame() : nullptr;
}

void setActive(engine::GameObject* object, bool on) {
  if (object) object->setActive(on);
}

void playCue(const char* clip) {
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->PlayOneShot(clip, kCueVolume, 0.0f, nullptr);
  }
}

// Logs milliseconds since the given time; LoadLevel passes the same start each time, so its
// figures add up rather than measure single steps.
void logElapsed(std::int64_t since) {
  engine::logDebug("aaaaaa=" + std::to_string(rodove::sdk::SdkUtil::CurrentTimeMilis() - since));
}

// The outermost pooled objects at or below `object`: what goes back to a pool takes its own
// children with it.
void collectPooled(engine::GameObject& object, const engine::PoolRegistry& pools,
                   std::vector<engine::GameObject*>& out) {
  if (pools.isSpawned(object)) {
    out.push_back(&object);
    return;
  }
  for (engine::Transform* child : object.transform().children()) {
    collectPooled(child->gameObject(), pools, out);
  }
}

void despawnIfOut(engine::GameObject& object) {
  engine::PoolRegistry& pools = engine::PoolRegistry::current();
  // The isSpawned test makes a repeated call harmless, which lets ClearLevel go over the lists and
  // then the whole tree.
  if (!object.isDestroyed() && pools.isSpawned(object)) pools.despawn(object);
}

}  // namespace

std::string LevelController::LevelPath(GAMEMODE mode, int level) {
  switch (mode) {
    case GAMEMODE::CAMPAIGN:
      return "Level/Lv " + std::to_string(level);
    case GAMEMODE::BOSS:
      return "Level/Boss" + std::to_string(level);
  }
  return "";
}

bool LevelController::DropRoll(int roll) {
  return roll <= kDropRollMax;
}

void LevelController::LoadLevel(int level) {
  ClearLevel();
  GameManager* game = GameManager::Instance();
  const GAMEMODE mode = game ? game->gameMode : GAMEMODE::CAMPAIGN;
  const std::string path = LevelPath(mode, level);

  const std::int64_t start = rodove::sdk::SdkUtil::CurrentTimeMilis();
  const bool found = !path.empty() && engine::Resources::exists(path);
  logElapsed(start);
  engine::GameObject* built = found ? engine::Resources::instantiate(path, &transform()) : nullptr;
  logElapsed(start);
  LevelInfo* info = built ? built->get<LevelInfo>() : nullptr;
  // A missing path, a failed build and a level without a LevelInfo all end here. currentLevel is
  // still null from ClearLevel.
  if (!info) {
    engine::logError("level: \"" + path + "\" " +
                     (!found  ? "does not exist"
                      : built ? "has no level root"
                              : "did not build") +
                     "; back to the menu");
    if (built) gameObject().scene().destroy(*built);
    if (game) game->BackToMenu();
    return;
  }
  // Set before Initialize, so code that runs during the setup can already see the current level.
  currentLevel = info;
  info->Initialize(*this);
  logElapsed(start);

  // Boss levels skip Countdown, so its closing steps are done here: blocker off, state RUNNING,
  // enemies activated.
  if (mode == GAMEMODE::BOSS) {
    if (IngameScreen* screen = ingameScreen()) setActive(screen->blocker, false);
    if (game) game->currentState = GAMESTATE::RUNNING;
    ActivateEnemies();
    return;
  }
  // The id is kept so that ClearLevel can stop a countdown still waiting.
  countdown_ = startRoutine(Countdown());
}

engine::Routine LevelController::Countdown() {
  if (IngameScreen* screen = ingameScreen()) {
    setActive(screen->readyAnnouncement, false);
    setActive(screen->blocker, true);
  }
  co_await engine::waitSeconds(kCountdownSettle);
  // The screen is looked up again after each wait instead of keeping a pointer across the
  // suspension.
  if (IngameScreen* screen = ingameScreen()) setActive(screen->readyAnnouncement, true);
  playCue("Ready");
  co_await engine::waitSeconds(kCountdownReady);
  if (IngameScreen* screen = ingameScreen()) {
    setActive(screen->blocker, false);
    // The banner has no animation of its own to take it away: it would stand over the
    // whole fight.
    setActive(screen->readyAnnouncement, false);
  }
  playCue("Fight");
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->PlayMusic(kFightMusic, kFightMusicVolume, true);
  }
  // RUNNING is set before the enemies are activated, so anything Active calls already reads the
  // running state.
  if (GameManager* game = GameManager::Instance()) game->currentState = GAMESTATE::RUNNING;
  ActivateEnemies();
}

void LevelController::ActivateEnemies() {
  // A copy: putting a fighter into play may report back to this list.
  const std::vector<engine::Handle<Controller>> living = enemies;
  for (const auto& enemy : living) {
    if (Controller* c = enemy.get()) c->Active();
  }
}

void LevelController::FreeAll() {
  AdCanvasHelper::FreeAll();
  ClearLevel();
}

void LevelController::ClearLevel() {
  // Stopped first: a countdown left waiting would later set RUNNING and start the fight music for
  // a level that is gone.
  stopRoutine(countdown_);
  countdown_ = 0;
  for (const auto& enemy : enemies) {
    if (Controller* c = enemy.get()) despawnIfOut(c->gameObject());
  }
  for (GroundItem* drop : items) despawnIfOut(drop->gameObject());
  enemies.clear();
  items.clear();
  // Fighters out of lives and mobs waiting for their late despawn are no longer listed, but
  // still belong to their pools: a pool must never lose an object to the level's end.
  std::vector<engine::GameObject*> pooled;
  const engine::PoolRegistry& pools = engine::PoolRegistry::current();
  for (engine::Transform* child : transform().children()) {
    collectPooled(child->gameObject(), pools, pooled);
  }
  // The objects are collected first and despawned afterwards, so the walk over children() is not
  // disturbed if a despawn changes the parents.
  for (engine::GameObject* object : pooled) despawnIfOut(*object);

  // A copy: destroying detaches each child from this list at once.
  const std::vector<engine::Transform*> children = transform().children();
  for (engine::Transform* child : children) gameObject().scene().destroy(child->gameObject());
  currentLevel = nullptr;
}

void LevelController::AddEnemy(Controller& enemy) {
  // Readers of the list test each handle for null, so an enemy whose object has gone is skipped.
  enemies.push_back(enemy.handleAs<Controller>());
}

void LevelController::OnEnemyDie(Controller& enemy) {
  // Drops stale handles along with the reported enemy, since a leftover entry would keep the list
  // from becoming empty.
  std::erase_if(enemies, [&](const engine::Handle<Controller>& h) {
    Controller* c = h.get();
    return !c || c == &enemy;
  });
  // With two enemies listed, the first death leaves one and returns here; the second empties the
  // list and ends the match as a win.
  if (!enemies.empty()) return;
  GameManager* game = GameManager::Instance();
  if (!game) return;
  // A boss level's own fighters all gone is a boss result, never a campaign win that would
  // move the campaign on.
  if (game->gameMode == GAMEMODE::BOSS) {
    game->FinishBossChallenge(true);
  } else {
    game->FinishBattle(true, false);
  }
}

void LevelController::OnPause() {
  // Walks the list itself, not a copy as ActivateEnemies does, so Pause and Resume must not add or
  // remove enemies.
  for (const auto& enemy : enemies) {
    if (Controller* c = enemy.get()) c->Pause();
  }
}

void LevelController::OnResume() {
  for (const auto& enemy : enemies) {
    if (Controller* c = enemy.get()) c->Resume();
  }
}

void LevelController::SpawnItem(const glm::vec3& position) {
  // The upper bound is excluded, so rolls are 0..99. DropRoll accepts 0..50, which is 51 in 100: a
  // roll of 50 drops, 51 does not.
  if (!DropRoll(engine::Random::range(0, 100))) return;
  engine::ObjectPool& pool = engine::PoolRegistry::current().pool(GroundItem::kPool);
  if (!pool.hasTemplate(GroundItem::kTemplateName) &&
      !engine::Resources::exists(GroundItem::kTemplateName)) {
    static bool reported = false;
    static const bool registered = engine::Statics::onReset([] { reported = false; });
    (void)registered;
    if (!reported) {
      engine::logWarning("level: no weapon drop in the \"" + std::string(GroundItem::kPool) +
                         "\" pool; nothing drops");
      reported = true;
    }
    return;
  }
  engine::GameObject* object =
      pool.spawn(GroundItem::kTemplateName, position + glm::vec3(0.0f, kItemDropHeight, 0.0f));
  if (!object) return;
  GroundItem* drop = object->get<GroundItem>();
  if (!drop) engine::logError("level: the weapon drop has no pickup; given back");
  // A drop that cannot be thrown has gone back to its pool by itself.
  if (!drop || !drop->SpawnItem(this)) {
    despawnIfOut(*object);
    return;
  }
  // Only a drop that was thrown successfully is listed. The list holds plain pointers, so a drop
  // must leave it before its object is destroyed.
  items.push_back(drop);
}

void LevelController::DespawnItem(GroundItem& item) {
  // Removed from the list before the despawn, so the list no longer points to a drop that is back
  // in its pool.
  std::erase(items, &item);
  despawnIfOut(item.gameObject());
}

}  // namespace Battle
