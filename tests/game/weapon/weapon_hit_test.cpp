// The hit record every weapon step sends.
#include "game/weapon/weapon_hit.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "game/weapon/melee.hpp"
#include "tests/game/weapon/fighter_rig.hpp"

namespace {

using Battle::CharacterType;
using Battle::WeaponStepDamage;

// The bonus share is an integer percentage of the wielder's damage, cut towards zero and then
// added. For 35 with 50 % the share of 17.5 becomes 17, giving 52, and for 19 with 10 % the share
// of 1.9 becomes 1, giving 20. Rounding to nearest would give 53 and 21, so these rows pin the
// truncation.
TEST(WeaponStepDamageTest, AddsTheBonusPercentInWholeNumbers) {
  struct Row {
    int wielder;
    int bonus;
    int expected;
  };
  const Row rows[] = {
      {20, 15, 23}, {20, 0, 20},  {23, 15, 26},  // 3.45 is cut to 3
      {35, 50, 52}, {20, 45, 29}, {0, 40, 0},   {19, 10, 20},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(WeaponStepDamage(row.wielder, row.bonus), row.expected)
        << row.wielder << " with " << row.bonus << " %";
  }
}

class WeaponHitTest : public weapon_testing::WeaponTest {};

// Steps count from zero, so step 1 reads the second move set and its stun of 0.6 and push of 7. A
// facing of -1 becomes the direction (-1, 0), and the damage is 20 plus 15 % of it, 23. The sender
// id is passed through as given.
TEST_F(WeaponHitTest, CarriesTheStepTheFacingTheKindAndTheOwner) {
  auto& wielder = fighter("Wielder", {0.0f, 0.0f}, Battle::GameLayers::kEnemy, 20);
  wielder.characterType = CharacterType::Mob;
  wielder.face(-1);
  engine::GameObject& object = scene().create("Blade", &wielder.transform());
  auto& blade = object.add<Battle::Melee>();
  blade.damageBonus = 15;
  blade.moveSets = {{"Attack1", nullptr, nullptr, 0.25f, 2.5f},
                    {"Attack3", nullptr, nullptr, 0.6f, 7.0f}};

  const auto hit = Battle::MakeWeaponHit(blade, wielder, 1, 4242);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->damage, 23);
  EXPECT_EQ(hit->idSender, 4242);
  EXPECT_EQ(hit->hitDirection, glm::vec2(-1.0f, 0.0f));
  EXPECT_FLOAT_EQ(hit->stunTime, 0.6f);
  EXPECT_FLOAT_EQ(hit->stunForce, 7.0f);
  EXPECT_EQ(hit->characterType, CharacterType::Mob);
  EXPECT_EQ(hit->owner.get(), &wielder);
}

// An index past the end and a negative one both give an empty result instead of reading outside
// moveSets. Only the first is also checked for its log message.
TEST_F(WeaponHitTest, AStepTheWeaponLacksHitsNothing) {
  auto& wielder = fighter("Wielder", {0.0f, 0.0f});
  auto& blade = scene().create("Blade").add<Battle::Melee>();
  blade.moveSets = {{"Attack1", nullptr, nullptr, 0.2f, 1.0f}};
  EXPECT_FALSE(Battle::MakeWeaponHit(blade, wielder, 1, 1).has_value());
  EXPECT_FALSE(Battle::MakeWeaponHit(blade, wielder, -1, 1).has_value());
  EXPECT_TRUE(engine::Log::contains("has no combo step 1"));
}

}  // namespace
