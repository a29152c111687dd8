#pragma once

#include <string_view>

namespace engine {
class ContentRecord;
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace Battle {

// The hazards and pickups that level content places by name, through one table of kinds to
// builders: "ItemElectricDoor", "ItemSpikeTrap", "ItemSawTrap", "Lava" (assets/hazards/) and
// "GroundChest" (assets/pickups/). Each kind's numbers and looks are its content file; a
// placement in a level gives the kind, the "position" [x, y] and may override any field of
// the content ("size" of a lava pool, "path" of a saw, "count" of spikes). A chest stays
// hidden until its Initialize, unless placed with "numOfCoin": then it is thrown in at once.
// The kind "ItemGround" throws out a weapon drop from the pool "Item" that no level takes
// back. Main thread.
class LevelPieces {
 public:
  // The physics layer of the solid parts of pickups: they land on the ground and touch
  // nothing else.
  static constexpr const char* kLootLayer = "Loot";

  // Names the loot layer, registers every kind as the template "Hazard/<kind>" or
  // "Pickup/<kind>", the coin as "Pickup/Coin", the weapon drop "ItemGround" in the pool
  // "Item" and the flames "FireDeath" in the pool "FX". Once per engine, after the game's
  // layers; calling it again changes nothing.
  static void Register();

  // The piece a placement names, under `parent`; null (logged) for an unknown kind.
  static engine::GameObject* Build(engine::Scene& scene, engine::Transform* parent,
                                   const engine::ContentRecord& placement);
  static bool IsKind(std::string_view kind);
};

}  // namespace Battle
