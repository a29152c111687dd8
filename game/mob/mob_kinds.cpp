#include "game/mob/mob_kinds.hpp"

#include "engine/core/game_object.hpp"
#include "game/mob/creeper.hpp"
#include "game/mob/ground_enemy.hpp"
#include "game/mob/kong.hpp"
#include "game/mob/piglet.hpp"
#include "game/mob/skeleton.hpp"

namespace Battle {

GroundEnemy* AddMobController(engine::GameObject& object, std::string_view className) {
  if (className == "GroundEnemy") return &object.add<GroundEnemy>();
  if (className == "Creeper") return &object.add<Creeper>();
  if (className == "Kong") return &object.add<Kong>();
  if (className == "Piglet") return &object.add<Piglet>();
  if (className == "Skeleton") return &object.add<Skeleton>();
  return nullptr;
}

}  // namespace Battle
