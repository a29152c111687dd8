#include "game/boss/boss_template.hpp"

#include <string>

#include "engine/assets/content_record.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "game/boss/archer_demon.hpp"
#include "game/boss/bear.hpp"
#include "game/boss/boss_fight_arena.hpp"
#include "game/character/fighter_content.hpp"
#include "game/character/fighter_kit.hpp"
#include "game/common/game_layers.hpp"

namespace Battle {
namespace {

glm::vec3 at(glm::vec2 p) {
  return {p.x, p.y, 0.0f};
}

// The parts every boss shares, read from its template file.
template <class B, class Handle>
B& buildBoss(engine::Scene& scene, engine::Transform& parent, const engine::ContentRecord& entry) {
  const engine::ContentRecord data = engine::ContentRecord::load(entry.text("content", ""));
  engine::GameObject& root = scene.create(data.text("name", "Boss"), &parent, false);
  root.transform().localPosition = at(entry.vec2("position", {0.0f, 0.0f}));
  B& boss = root.add<B>();
  BuildCore(scene, boss, ReadCoreSettings(data));
  const engine::ContentRecord numbers = data.child("controller");
  const auto bit = [](const char* layer) { return engine::Layers::bit(GameLayers::Index(layer)); };
  boss.layerTarget = numbers.layerMask("layerTarget", bit(GameLayers::kPlayer));
  boss.centerView = numbers.vec2("centerView", boss.centerView);
  boss.viewSize = numbers.vec2("viewSize", boss.viewSize);
  boss.stats.health = numbers.number("health", 1000.0f);
  boss.stats.damage = numbers.integer("damage", 10);
  BuildModel<Handle>(scene, boss, ReadModelSettings(data.child("model")));
  root.setActive(true);
  return boss;
}

Boss* buildOne(engine::Scene& scene, engine::Transform& parent,
               const engine::ContentRecord& entry) {
  const std::string kind = entry.text("kind", "");
  if (kind == "Bear") {
    Bear& bear = buildBoss<Bear, BearAnimator>(scene, parent, entry);
    const engine::ContentRecord data = engine::ContentRecord::load(entry.text("content", ""));
    bear.ragingTime = data.child("controller").number("ragingTime", bear.ragingTime);
    return &bear;
  }
  if (kind == "ArcherDemon")
    return &buildBoss<ArcherDemon, ArcherDemonAnimator>(scene, parent, entry);
  engine::logError("content " + entry.source() + ": \"" + kind +
                   "\" is not a kind of boss; left out");
  return nullptr;
}

}  // namespace

BossFightArena& BossTemplate::BuildArena(engine::Scene& scene, engine::GameObject& level,
                                         const engine::ContentRecord& data) {
  GameLayers::Register();
  engine::GameObject& o = scene.create("BossFightArena", &level.transform());
  auto& arena = o.add<BossFightArena>();
  engine::GameObject& centre = scene.create("Center", &o.transform());
  centre.transform().localPosition = at(data.vec2("center", {0.0f, 0.0f}));
  arena.center = &centre.transform();
  arena.arenaRangeX = data.number("rangeX", arena.arenaRangeX);
  arena.arenaRangeY = data.number("rangeY", arena.arenaRangeY);
  arena.offsetCamera = data.vec2("offsetCamera", arena.offsetCamera);
  arena.timeDelayBattleActive = data.number("delay", arena.timeDelayBattleActive);
  engine::Transform& group = scene.create("Bosses", &o.transform()).transform();
  for (const engine::ContentRecord& entry : data.list("bosses")) {
    if (Boss* boss = buildOne(scene, group, entry)) arena.bosses.push_back(boss);
  }
  return arena;
}

}  // namespace Battle
