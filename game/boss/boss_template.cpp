#include "game/boss/boss_template.hpp"

#include <nlohmann/json.hpp>

#include "engine/assets/content_record.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/particle_emitter.hpp"
#include "engine/render/particle_record.hpp"
#include "game/boss/boss.hpp"
#include "game/boss/boss_fight_arena.hpp"
#include "game/boss/boss_kinds.hpp"
#include "game/character/fighter_content.hpp"
#include "game/character/fighter_kit.hpp"
#include "game/common/game_layers.hpp"
#include "game/level/ground_chest.hpp"
#include "game/level/level_pieces.hpp"

namespace Battle {
namespace {

glm::vec3 at(glm::vec2 p) {
  return {p.x, p.y, 0.0f};
}

// An effect of the death, still: the sequence plays it.
engine::ParticleEmitter* addEffect(engine::Scene& scene, Boss& boss,
                                   const engine::ContentRecord& effects, const char* key,
                                   const char* name) {
  if (!effects.has(key)) return nullptr;
  return &BuildEffect(scene, boss.transform(), name, {0.0f, 0.0f},
                      engine::readParticles(effects, key));
}

// The loot chest waits hidden beside the boss (not under it: the model goes, the chest stays).
GroundChest* addChest(engine::Scene& scene, Boss& boss, const engine::ContentRecord& chest) {
  LevelPieces::Register();
  const engine::ContentRecord placement({{"kind", "GroundChest"}}, chest.source());
  engine::GameObject* piece = LevelPieces::Build(scene, boss.transform().parent(), placement);
  // Null when no piece was built or the piece carries no GroundChest.
  return piece ? piece->get<GroundChest>() : nullptr;
}

}  // namespace

engine::GameObject& BossTemplate::CreateRoot(engine::Scene& scene, engine::Transform& parent,
                                             const engine::ContentRecord& entry,
                                             engine::ContentRecord& data) {
  data = engine::ContentRecord::load(entry.text("content", ""));
  engine::GameObject& root = scene.create(data.text("name", "Boss"), &parent, false);
  root.transform().localPosition = at(entry.vec2("position", {0.0f, 0.0f}));
  return root;
}

void BossTemplate::Face(Boss& boss, const engine::ContentRecord& entry) {
  boss.startFacing = entry.integer("facing", 1) < 0 ? -1 : 1;
}

void BossTemplate::AssembleBody(engine::Scene& scene, Boss& boss,
                                const engine::ContentRecord& data) {
  BuildCore(scene, boss, ReadCoreSettings(data));
  const engine::ContentRecord numbers = data.child("controller");
  boss.layerTarget = numbers.layerMask("layerTarget", GameLayers::Bit(GameLayers::kPlayer));
  boss.centerView = numbers.vec2("centerView", boss.centerView);
  boss.viewSize = numbers.vec2("viewSize", boss.viewSize);
  boss.xMin = numbers.number("xMin", boss.xMin);
  boss.xMax = numbers.number("xMax", boss.xMax);
  boss.stats.health = numbers.number("health", 1000.0f);
  boss.stats.damage = numbers.integer("damage", 10);
  boss.ReadNumbers(numbers);
}

void BossTemplate::AssembleDeath(engine::Scene& scene, Boss& boss,
                                 const engine::ContentRecord& data) {
  const engine::ContentRecord effects = data.child("effects");
  boss.fadeOutFX = addEffect(scene, boss, effects, "fadeOut", "FadeOutFX");
  boss.explosionFX = addEffect(scene, boss, effects, "explosion", "ExplosionFX");
  if (data.has("chest")) {
    const engine::ContentRecord chest = data.child("chest");
    boss.numOfCoin = chest.integer("numOfCoin", 0);
    boss.groundChest = addChest(scene, boss, chest);
  }
}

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
    if (const BossBuilder* build = FindBossKind(entry)) {
      arena.bosses.push_back(&(*build)(scene, group, entry));
    }
  }
  return arena;
}

}  // namespace Battle
