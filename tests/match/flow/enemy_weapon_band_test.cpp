#include "match/flow/enemy_weapon_band.hpp"

#include <set>

#include <gtest/gtest.h>

#include "engine/core/random.hpp"
#include "game/weapon/weapon_container_so.hpp"
#include "tests/support/engine_test.hpp"

namespace {

// Fist and Bow are in both variants. Leaving out the two swords gives the case where a band that
// draws from swords has nothing to pick.
Battle::WeaponContainerSO catalogue(bool withSwords) {
  Battle::WeaponContainerSO c;
  c.container.push_back({.id = 0,
                         .weaponType = Battle::WeaponType::Fist,
                         .goldPrice = 0,
                         .icon = "",
                         .weaponTemplate = "Weapon/Fist"});
  c.container.push_back({.id = 1,
                         .weaponType = Battle::WeaponType::Bow,
                         .goldPrice = 0,
                         .icon = "",
                         .weaponTemplate = "Weapon/Bow"});
  if (withSwords) {
    c.container.push_back({.id = 2,
                           .weaponType = Battle::WeaponType::Sword,
                           .goldPrice = 0,
                           .icon = "",
                           .weaponTemplate = "Weapon/Sword"});
    c.container.push_back({.id = 3,
                           .weaponType = Battle::WeaponType::GreatSword,
                           .goldPrice = 0,
                           .icon = "",
                           .weaponTemplate = "Weapon/GreatSword"});
  }
  return c;
}

class EnemyWeaponBandTest : public testing_support::EngineTest {};

TEST_F(EnemyWeaponBandTest, EachLevelBandDrawsFromItsOwnSet) {
  // A fixed seed makes the draws the same in each run, so the test cannot fail by chance now and
  // then.
  engine::Random::seed(3);
  const std::set<std::string> any{"Weapon/Fist", "Weapon/Bow", "Weapon/Sword", "Weapon/GreatSword"};
  const std::set<std::string> swords{"Weapon/Sword", "Weapon/GreatSword"};
  // The levels sit on the edges of the bands: none at 14, anything at 15, a sword or none from 16
  // to 30, a sword from 31 to 60, anything from 61. An empty allowed set is shorthand for "swords
  // or none" and is filled in by the loop.
  struct Case {
    int level;
    std::set<std::string> allowed;  // "" is no weapon
    bool sometimesNone;
  } cases[] = {{14, {""}, true},    {15, any, false},    {16, {}, true},  {30, {}, true},
               {31, swords, false}, {60, swords, false}, {61, any, false}};
  const Battle::WeaponContainerSO weapons = catalogue(true);
  for (Case c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level);
    if (c.allowed.empty()) {
      c.allowed = swords;
      c.allowed.insert("");
    }
    std::set<std::string> drawn;
    for (int i = 0; i < 400; ++i) drawn.insert(Battle::EnemyWeaponFor(c.level, weapons));
    // Equality works both ways: a weapon from outside the band fails, and so does an allowed one
    // that 400 draws never gave.
    EXPECT_EQ(drawn, c.allowed);
    EXPECT_EQ(drawn.count("") == 1, c.sometimesNone);
  }
}

TEST_F(EnemyWeaponBandTest, WithoutSwordsTheSwordBandsGiveNoWeapon) {
  const Battle::WeaponContainerSO weapons = catalogue(false);
  for (int level : {16, 30, 31, 60}) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Battle::EnemyWeaponFor(level, weapons), "");
  }
  // Level 61 draws from the whole catalogue, so Fist and Bow still give it a weapon.
  EXPECT_FALSE(Battle::EnemyWeaponFor(61, weapons).empty());
}

}  // namespace
