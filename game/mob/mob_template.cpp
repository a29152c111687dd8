#include "game/mob/mob_template.hpp"

#include <string>

#include "engine/assets/content_record.hpp"
#include "engine/assets/pool_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/particle_emitter.hpp"
#include "engine/render/particle_record.hpp"
#include "engine/render/shape_renderer.hpp"
#include "game/character/fighter_content.hpp"
#include "game/character/fighter_kit.hpp"
#include "game/common/game_layers.hpp"
#include "game/common/sprite_bar.hpp"
#include "game/common/world_bar.hpp"
#include "game/mob/ground_enemy.hpp"
#include "game/mob/mob_kinds.hpp"

namespace Battle {
namespace {

std::string contentPath(std::string_view kind) {
  return "mobs/" + std::string(kind) + ".json";
}

}  // namespace

GroundEnemy* MobTemplate::Build(engine::Scene& scene, std::string_view kind,
                                engine::Transform* parent) {
  GameLayers::Register();
  const engine::ContentRecord data = engine::ContentRecord::load(contentPath(kind));
  // Built inactive and woken at the end, so every part wakes with its numbers in place.
  engine::GameObject& root = scene.create(std::string(kind), parent, false);
  const MobClass* mobClass = FindMobClass(data);
  if (!mobClass) {
    scene.destroy(root);
    return nullptr;
  }
  GroundEnemy* mob = &mobClass->addController(root);
  BuildCore(scene, *mob, ReadCoreSettings(data));
  const engine::ContentRecord numbers = data.child("controller");
  mob->speed = numbers.number("speed", mob->speed);
  mob->attackSpeed = numbers.number("attackSpeed", mob->attackSpeed);
  mob->offsetView = numbers.vec2("offsetView", mob->offsetView);
  mob->viewBounds = numbers.vec2("viewBounds", mob->viewBounds);
  mob->layerTarget = numbers.layerMask(
      "layerTarget", GameLayers::Bit(GameLayers::kPlayer) | GameLayers::Bit(GameLayers::kEnemy));

  const engine::ContentRecord model = data.child("model");
  if (model.text("defaultWeapon", "").empty()) {
    engine::logError("content " + contentPath(kind) +
                     ": the mob has no \"defaultWeapon\"; it fights with the model's bare hands");
  }
  mobClass->buildModel(scene, *mob, ReadModelSettings(model));
  const engine::ContentRecord hit = data.child("hitEffect");
  mob->hitFX = &BuildEffect(scene, root.transform(), "HitEffect", hit.vec2("offset", {0.0f, 1.0f}),
                            engine::readParticles(hit, "particles"));
  // One life: a back and a fill, no follower and no pips.
  mob->healthBar = &BuildWorldBar(scene, root, data.child("bar"),
                                  {.size = {1.2f, 0.14f},
                                   .offset = {0.0f, 2.2f},
                                   .fillColor = engine::Color{0.55f, 0.85f, 0.25f, 1.0f},
                                   .follower = false});
  root.setActive(true);
  return mob;
}

engine::GameObject* MobTemplate::BuildExplosion(engine::Scene& scene, engine::Transform* parent) {
  const engine::ContentRecord data = engine::ContentRecord::load(kExplosionContent);
  engine::GameObject& o = scene.create(kExplosion, parent);
  o.add<engine::ParticleEmitter>().settings = engine::readParticles(data, "particles");
  return &o;
}

void MobTemplate::Register() {
  engine::PoolRegistry::current().pool("FX").addTemplate(kExplosion, &BuildExplosion);
  engine::ObjectPool& pool = engine::PoolRegistry::current().pool(kPool);
  for (std::string_view kind : kKinds) {
    // The lambda outlives this loop, so it holds its own copy of the view; the text behind it is a
    // literal from kKinds and lasts as long as the program.
    pool.addTemplate(
        std::string(kind),
        [kind](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject* {
          GroundEnemy* mob = Build(scene, kind, parent);
          return mob ? &mob->gameObject() : nullptr;
        });
  }
}

}  // namespace Battle
