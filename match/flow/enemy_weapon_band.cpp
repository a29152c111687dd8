#include "match/flow/enemy_weapon_band.hpp"

#include <array>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/weapon/weapon_container_so.hpp"

namespace Battle {
namespace {

constexpr int kFirstArmedLevel = 15;
constexpr int kHalfArmedLast = 30;
constexpr int kSwordsLast = 60;
// In the half-armed band a roll of 0..99 at or above this gives no weapon.
constexpr int kUnarmedRoll = 50;

// The upper bound of range is excluded, so the size itself is never drawn. The pointer refers into
// the caller's vector and is good only while that vector lives.
const WeaponDataSO* anyEntry(const std::vector<WeaponDataSO>& entries) {
  if (entries.empty()) return nullptr;
  return &entries[engine::Random::range(0, static_cast<int>(entries.size()))];
}

std::vector<WeaponDataSO> swords(const WeaponContainerSO& catalogue) {
  std::vector<WeaponDataSO> found;
  for (const WeaponDataSO& entry : catalogue.container) {
    if (entry.weaponType == WeaponType::Sword || entry.weaponType == WeaponType::GreatSword) {
      found.push_back(entry);
    }
  }
  if (found.empty()) engine::logWarning("match: the weapon catalogue has no sword for bots");
  return found;
}

}  // namespace

std::string EnemyWeaponFor(int level, const WeaponContainerSO& catalogue) {
  if (level < kFirstArmedLevel) return {};
  // Level 15 alone draws from everything; 16 already falls to the sword bands.
  if (level == kFirstArmedLevel || level > kSwordsLast) {
    const WeaponDataSO* entry = anyEntry(catalogue.container);
    return entry ? entry->weaponTemplate : std::string();
  }
  const std::vector<WeaponDataSO> collected = swords(catalogue);
  // At level 20 a roll of 49 gives a sword and 50 gives none. Above 30 no roll is made.
  if (level <= kHalfArmedLast && engine::Random::range(0, 100) >= kUnarmedRoll) return {};
  const WeaponDataSO* entry = anyEntry(collected);
  return entry ? entry->weaponTemplate : std::string();
}

}  // namespace Battle
