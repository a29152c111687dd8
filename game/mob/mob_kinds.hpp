#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

namespace Battle {

class GroundEnemy;

// Adds the mob controller a template's "class" names ("GroundEnemy", "Creeper", "Kong",
// "Piglet", "Skeleton") to the object; null for a name the game has no class for.
GroundEnemy* AddMobController(engine::GameObject& object, std::string_view className);

}  // namespace Battle
