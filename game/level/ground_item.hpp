#pragma once

#include <string>

#include "engine/assets/poolable.hpp"
#include "engine/core/component.hpp"
#include "engine/physics/contact_listener.hpp"
#include "game/weapon/weapon_container_so.hpp"

namespace engine {
class Body;
class Collider;
}  // namespace engine

namespace Battle {

class LevelController;

// A weapon drop ("ItemGround" of the pool "Item"): thrown up when a level drops it, takeable
// 1 s later, and equipped by the first player or bot whose body touches it then. A drop that
// nobody takes stays where it lies. Its own collider is the trigger on its root object; a
// solid part beneath lets it land on the ground. Main thread.
class GroundItem : public engine::Component,
                   public engine::ContactListener,
                   public engine::Poolable {
 public:
  static constexpr const char* kPool = "Item";
  static constexpr const char* kTemplateName = "ItemGround";
  // Seconds from the throw until it can be taken.
  static constexpr float kActiveDelay = 1.0f;

  // The weapon template it gives (a resource path such as "Weapon/Sword").
  std::string item;
  LevelController* levelController = nullptr;
  // The catalogues of the three level bands: up to 10, 11 to 29, 30 and up.
  WeaponContainerSO container1;
  WeaponContainerSO container2;
  WeaponContainerSO container3;
  bool isActive = false;

  // Throws the drop up and picks its weapon from the band of the selected campaign level.
  // When that catalogue is empty the drop logs it and goes straight back to its pool, and
  // false is returned: the level must not count it as lying there.
  bool SpawnItem(LevelController* level);
  // Takeable from now on (called 1 s after SpawnItem).
  void Active();
  // The catalogue of the band that campaign level `level` falls in.
  const WeaponContainerSO& ContainerFor(int level) const;

  // Physics-step contact with a player's or bot's body: the fighter equips the weapon and the
  // level takes the drop back. Ignored while not active.
  void onTriggerEnter(engine::Collider& other) override;
  // Back in the pool: the pending Active is dropped.
  void onDespawned() override;

 private:
  engine::Collider* OwnCollider() const;
  void GiveBack();
};

}  // namespace Battle
