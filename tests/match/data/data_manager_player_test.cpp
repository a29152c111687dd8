// What the menu changes in the user data shows on the player at once.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/anim/skeleton_figure.hpp"
#include "engine/core/log.hpp"
#include "game/character/character.hpp"
#include "game/character/weapon.hpp"
#include "match/data/data_manager.hpp"
#include "tests/game/player/player_fixture.hpp"

namespace {

using Battle::DataManager;

// Changes go in through the DataManager singleton and are read back from the character of the
// fixture's player.
class DataManagerPlayerTest : public battle_test::PlayerFixture {
 protected:
  DataManager& data() const { return *DataManager::Instance(); }
  // Finds the catalogue entry by its template path. A missing one is recorded as a failure and
  // answered with a default entry, so the end iterator is not dereferenced.
  Battle::WeaponDataSO weapon(const char* weaponTemplate) const {
    const auto& entries = data().weaponContainer.container;
    auto it = std::ranges::find(entries, weaponTemplate, &Battle::WeaponDataSO::weaponTemplate);
    EXPECT_NE(it, entries.end()) << "no weapon " << weaponTemplate;
    return it == entries.end() ? Battle::WeaponDataSO{} : *it;
  }
  Battle::Character& model() const { return *player->character; }
};

TEST_F(DataManagerPlayerTest, AWeaponEquippedInTheMenuIsInTheHandAtOnce) {
  // The second pass swaps the claw for the sword, which shows that a weapon already in the hand is
  // replaced.
  for (const char* wanted : {"Weapon/Claw", "Weapon/Sword"}) {
    SCOPED_TRACE(wanted);
    data().EquipWeapon(weapon(wanted));
    ASSERT_NE(model().currentWeapon, nullptr);
    // substr(7) drops "Weapon/", so "Weapon/Claw" is compared as "Claw".
    EXPECT_EQ(model().currentWeapon->gameObject().name(), std::string(wanted).substr(7));
  }
  // Unlocking equips too.
  data().UnlockWeapon(weapon("Weapon/Claw"));
  EXPECT_EQ(model().currentWeapon->gameObject().name(), "Claw");
}

TEST_F(DataManagerPlayerTest, AnUnlockedSkinIsWornAtOnce) {
  ASSERT_NE(model().spine, nullptr);
  // If the player already wore Knight, the check after unlocking would prove nothing.
  ASSERT_NE(model().spine->skinName(), "Knight");
  const auto knight = data().GetSkin("Knight");
  ASSERT_TRUE(knight.has_value());
  data().OnUnlockSkin(*knight);
  EXPECT_EQ(model().spine->skinName(), "Knight");
  EXPECT_EQ(DataManager::currentSkin(), "Knight");
}

TEST_F(DataManagerPlayerTest, WithoutAPlayerTheStoreAloneChangesAndNothingIsLogged) {
  scene().destroy(manager->gameObject());
  step();
  // Cleared after the teardown and its step, so the last check sees only messages caused by the
  // calls below.
  engine::Log::clear();
  data().EquipWeapon(weapon("Weapon/Claw"));
  const auto knight = data().GetSkin("Knight");
  ASSERT_TRUE(knight.has_value());
  data().OnUnlockSkin(*knight);
  EXPECT_EQ(DataManager::currentSkin(), "Knight");
  EXPECT_FALSE(engine::Log::contains("Instance doesn't exist"));
}

}  // namespace
