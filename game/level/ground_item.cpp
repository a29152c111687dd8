/*
 * Runs one use of a pooled weapon drop. SpawnItem resets the state, chooses the weapon and
 * schedules Active; the first fighter to touch the drop after that equips the weapon, and GiveBack
 * returns the object. Since the same object is used again, the flag, the collider and the pending
 * timer must not carry over from one use to the next.
 */
#include "game/level/ground_item.hpp"

#include "engine/assets/pool_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "game/character/i_equipable.hpp"
#include "match/data/data_manager.hpp"
#include "match/level/level_controller.hpp"

namespace Battle {
namespace {

// The throw: x uniform in [-4, 4], 5 up.
constexpr float kThrowX = 4.0f;
constexpr float kThrowY = 5.0f;
// The last campaign levels of the first and the second band.
constexpr int kFirstBandLast = 10;
constexpr int kSecondBandLast = 29;

}  // namespace

engine::Collider* GroundItem::OwnCollider() const {
  return gameObject().get<engine::Collider>();
}

const WeaponContainerSO& GroundItem::ContainerFor(int level) const {
  // Both limits are inclusive and there is no lower check, so a level of 0 also falls in the first
  // band.
  if (level <= kFirstBandLast) return container1;
  if (level <= kSecondBandLast) return container2;
  return container3;
}

bool GroundItem::SpawnItem(LevelController* level) {
  if (engine::Collider* own = OwnCollider()) own->setEnabled(false);
  isActive = false;
  levelController = level;
  const WeaponContainerSO& catalogue = ContainerFor(DataManager::levelSelect());
  // Checked before the impulse and the timer, so a drop that goes straight back leaves neither
  // behind.
  if (catalogue.container.empty()) {
    engine::logError("weapon drop: the catalogue for level " +
                     std::to_string(DataManager::levelSelect()) +
                     " is empty; the drop goes back to its pool");
    engine::PoolRegistry::current().despawn(gameObject());
    return false;
  }
  if (auto* body = gameObject().get<engine::Body>()) {
    body->applyImpulse({engine::Random::range(-kThrowX, kThrowX), kThrowY});
  }
  // The size is passed as the upper bound, so the index stays valid only because the integer range
  // leaves that bound out: three entries give 0, 1 or 2.
  const int pick = engine::Random::range(0, static_cast<int>(catalogue.container.size()));
  item = catalogue.container[static_cast<std::size_t>(pick)].weaponTemplate;
  invoke("Active", kActiveDelay, [this] { Active(); });
  return true;
}

void GroundItem::Active() {
  isActive = true;
  if (engine::Collider* own = OwnCollider()) own->setEnabled(true);
}

void GroundItem::onTriggerEnter(engine::Collider& other) {
  if (!isActive) return;
  auto* fighter = other.gameObject().get<IEquipable>();
  if (!fighter) return;
  if (engine::Collider* own = OwnCollider()) own->setEnabled(false);
  // Cleared before the weapon is handed over, so a second fighter touching in the same step gets
  // nothing.
  isActive = false;
  fighter->EquipWeapon(item);
  GiveBack();
}

void GroundItem::GiveBack() {
  // A level takes its own drop back; one thrown without a level returns to the pool here, provided
  // it is still spawned.
  if (levelController) {
    levelController->DespawnItem(*this);
  } else if (engine::PoolRegistry::current().isSpawned(gameObject())) {
    engine::PoolRegistry::current().despawn(gameObject());
  }
}

void GroundItem::onDespawned() {
  // A timer left running could fire after the next spawn and make that drop takeable too early.
  cancelInvoke("Active");
  isActive = false;
}

}  // namespace Battle
