#include "game/mob/mob_kinds.hpp"

#include <nlohmann/json.hpp>

#include "engine/assets/content_kinds.hpp"
#include "engine/assets/content_record.hpp"
#include "engine/core/game_object.hpp"
#include "game/character/fighter_kit.hpp"
#include "game/mob/creeper.hpp"
#include "game/mob/enemy_animator.hpp"
#include "game/mob/ground_enemy.hpp"
#include "game/mob/kong.hpp"
#include "game/mob/piglet.hpp"
#include "game/mob/skeleton.hpp"
#include "game/mob/skeleton_animator.hpp"

namespace Battle {
namespace {

// A file that names no class.
constexpr const char* kDefaultClass = "GroundEnemy";

template <class Mob>
GroundEnemy& addController(engine::GameObject& root) {
  return root.add<Mob>();
}

// The walking mobs' model equips its default weapon at every initialisation.
Character& enemyModel(engine::Scene& scene, GroundEnemy& mob, const ModelSettings& model) {
  return BuildModel<EnemyAnimator>(scene, mob, model);
}

// The sentry's model is handed its weapon here, once: it never equips one itself.
Character& skeletonModel(engine::Scene& scene, GroundEnemy& mob, const ModelSettings& model) {
  SkeletonAnimator& handle = BuildModel<SkeletonAnimator>(scene, mob, model);
  handle.EquipWeapon(handle.defaultWeapon);
  return handle;
}

// The mob classes a mob's file may name: a new one is one line here.
const engine::ContentKinds<MobClass> kMobKinds(
    "mob", {
               {kDefaultClass, {&addController<GroundEnemy>, &enemyModel}},
               {"Creeper", {&addController<Creeper>, &enemyModel}},
               {"Kong", {&addController<Kong>, &enemyModel}},
               {"Piglet", {&addController<Piglet>, &enemyModel}},
               {"Skeleton", {&addController<Skeleton>, &skeletonModel}},
           });

}  // namespace

const MobClass* FindMobClass(const engine::ContentRecord& data) {
  if (data.has("class")) return kMobKinds.find(data);
  return kMobKinds.find(engine::ContentRecord({{"class", kDefaultClass}}, data.source()));
}

}  // namespace Battle
