/*
 * Derives maximum health and damage linearly from a fighter's levels and keeps the health left.
 * InitializeStats sets only the maximum, so a fresh record stays at 0 current health until
 * ResetStats copies it over.
 */
#include "game/character/character_stats.hpp"

#include "game/character/stats.hpp"

namespace Battle {
namespace {

constexpr int kBaseHealth = 80;
constexpr int kHealthPerLevel = 20;
constexpr int kBaseDamage = 15;
constexpr int kDamagePerLevel = 5;

}  // namespace

int CharacterStats::GetHealth(int level) {
  return kBaseHealth + kHealthPerLevel * level;
}

int CharacterStats::GetDamage(int level) {
  return kBaseDamage + kDamagePerLevel * level;
}

void CharacterStats::InitializeStats(const Stats& stats) {
  health = static_cast<float>(GetHealth(stats.healthLevel));
  damage = GetDamage(stats.strengthLevel);
}

void CharacterStats::ResetStats() {
  currentHealth = health;
}

void CharacterStats::ApplyDamage(float amount) {
  currentHealth -= amount;
}

float CharacterStats::normalizedHealth() const {
  if (health <= 0.0f) return 0.0f;
  // With a maximum of 100, 25 left gives 0.25 and -10 gives -0.1.
  return currentHealth / health;
}

}  // namespace Battle
