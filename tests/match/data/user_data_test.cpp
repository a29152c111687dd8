/*
 * Checks the values of a new player record and the two ownership lookups, which go by weapon id
 * and by skin name.
 */
#include "match/data/user_data.hpp"

#include <gtest/gtest.h>

namespace {

using Battle::SkinInfo;
using Battle::UserData;

TEST(UserDataTest, ANewRecordHasStats211NothingOwnedAndWeaponZero) {
  const UserData data;
  EXPECT_EQ(data.stats, Battle::Stats(2, 1, 1));
  EXPECT_TRUE(data.skinInfos.empty());
  EXPECT_TRUE(data.weaponsOwned.empty());
  EXPECT_EQ(data.currentWeapon, 0);
}

TEST(UserDataTest, OwnershipIsByWeaponIdAndBySkinName) {
  UserData data;
  data.weaponsOwned = {5, 1};
  // The skin "Red" has the id 2 while weapon 2 is expected as not owned, so a lookup that mixed
  // the two lists would fail.
  data.skinInfos = {SkinInfo{5, "Ninja"}, SkinInfo{2, "Red"}};
  struct WeaponCase {
    int id;
    bool owned;
  };
  for (const WeaponCase& c :
       {WeaponCase{5, true}, WeaponCase{1, true}, WeaponCase{0, false}, WeaponCase{2, false}}) {
    EXPECT_EQ(data.ContainsWeapon(c.id), c.owned) << "weapon " << c.id;
  }
  struct SkinCase {
    const char* name;
    bool owned;
  };
  // Names match exactly, so "ninja" is not "Ninja", and "Base" is not owned unless it is listed.
  for (const SkinCase& c :
       {SkinCase{"Ninja", true}, SkinCase{"Red", true}, SkinCase{"ninja", false},
        SkinCase{"Base", false}, SkinCase{"", false}}) {
    EXPECT_EQ(data.ContainsSkin(c.name), c.owned) << "skin " << c.name;
  }
  EXPECT_FALSE(UserData{}.ContainsSkin("Ninja"));
}

}  // namespace
