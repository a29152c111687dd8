// The authored weapons: every catalogue entry builds its weapon, every combo step deals the
// wielder's damage with the weapon's bonus and carries its own stun and push.
#include "game/weapon/weapon_templates.hpp"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/animator_controller.hpp"
#include "engine/assets/resources.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/log.hpp"
#include "game/weapon/bow.hpp"
#include "game/weapon/claw.hpp"
#include "game/weapon/melee.hpp"
#include "game/weapon/tnt_pack.hpp"
#include "game/weapon/weapon_container_so.hpp"
#include "tests/game/weapon/fighter_rig.hpp"

namespace {

using Battle::Weapon;

// The kind decides where a step's hit is read: from the target for Melee and Claw, from the fired
// projectile for Bow and TNTPack.
enum class Kind { Melee, Claw, Bow, TNTPack };

// What one combo step must carry, in the order of the weapon's moveSets. The position in the list
// is the step number given to TriggerSkill.
struct Step {
  const char* animation;
  float stunTime;
  float stunForce;
  const char* impactSound;
};

struct WeaponRow {
  const char* path;
  Kind kind;
  int bonus;
  // What each step deals for a wielder of damage 20 (strength level 1) and of 23.
  int damageAt20;
  // The second wielder damage catches bonus shares that are cut differently: 35 % of 23 is 8.05,
  // so the GreatSword deals 23 + 8 = 31, while 35 % of 20 is exactly 7.
  int damageAt23;
  std::vector<Step> steps;
};

// Shared by the tests of the catalogue, the hits and the animations. A weapon added to the
// catalogue needs a row here too, since the catalogue test compares both the count and the paths.
const std::vector<WeaponRow>& weaponTable() {
  static const std::vector<WeaponRow> rows = {
      {"Weapon/Fist",
       Kind::Melee,
       0,
       20,
       23,
       {{"Punch1", 0.2f, 2.0f, "sfx_punch"},
        {"Punch2", 0.2f, 2.0f, "sfx_punch"},
        {"Punch3", 0.5f, 6.0f, "sfx_impact_heavy"}}},
      {"Weapon/Sword",
       Kind::Melee,
       15,
       23,
       26,
       {{"Attack1", 0.25f, 2.5f, "sfx_impact"},
        {"Attack2", 0.25f, 2.5f, "sfx_impact"},
        {"Attack3", 0.6f, 7.0f, "sfx_impact_heavy"}}},
      {"Weapon/Bow", Kind::Bow, 10, 22, 25, {{"Shoot", 0.3f, 4.0f, "sfx_impact"}}},
      {"Weapon/Spear",
       Kind::Melee,
       20,
       24,
       27,
       {{"Thrust1", 0.25f, 3.0f, "sfx_impact"}, {"Thrust2", 0.5f, 6.0f, "sfx_impact_heavy"}}},
      {"Weapon/GreatSword",
       Kind::Melee,
       35,
       27,
       31,
       {{"HeavyAttack1", 0.4f, 4.0f, "sfx_impact_heavy"},
        {"HeavyAttack2", 0.7f, 9.0f, "sfx_impact_heavy"}}},
      {"Weapon/GreatAxe",
       Kind::Melee,
       45,
       29,
       33,
       {{"HeavyAttack1", 0.45f, 5.0f, "sfx_impact_heavy"},
        {"HeavyAttack2", 0.8f, 10.0f, "sfx_ground_crash"}}},
      {"Weapon/Axe",
       Kind::Melee,
       25,
       25,
       28,
       {{"Attack1", 0.3f, 3.0f, "sfx_impact"}, {"Attack3", 0.6f, 7.0f, "sfx_impact_heavy"}}},
      {"Weapon/Scythe",
       Kind::Melee,
       50,
       30,
       34,
       {{"HeavyAttack1", 0.4f, 4.0f, "sfx_impact"},
        {"Attack2", 0.3f, 3.0f, "sfx_impact"},
        {"HeavyAttack2", 0.7f, 9.0f, "sfx_impact_heavy"}}},
      {"Weapon/Claw",
       Kind::Claw,
       30,
       26,
       29,
       {{"Punch1", 0.2f, 2.0f, "sfx_impact"},
        {"Punch2", 0.2f, 2.0f, "sfx_impact"},
        {"Punch3", 0.5f, 6.0f, "sfx_impact_heavy"}}},
      {"Weapon/TNTPack", Kind::TNTPack, 40, 28, 32, {{"Throw", 0.6f, 8.0f, "sfx_impact_heavy"}}},
  };
  return rows;
}

// Checks the concrete component type, not just that some weapon was built. A cast to Melee also
// accepts types derived from it, so the Melee case rules out Claw explicitly; otherwise a claw
// built for a sword would pass.
bool isKind(const Weapon& weapon, Kind kind) {
  switch (kind) {
    case Kind::Melee:
      return dynamic_cast<const Battle::Melee*>(&weapon) &&
             !dynamic_cast<const Battle::Claw*>(&weapon);
    case Kind::Claw:
      return dynamic_cast<const Battle::Claw*>(&weapon) != nullptr;
    case Kind::Bow:
      return dynamic_cast<const Battle::Bow*>(&weapon) != nullptr;
    case Kind::TNTPack:
      return dynamic_cast<const Battle::TNTPack*>(&weapon) != nullptr;
  }
  // Reached only by a value outside the enumerators, since each case above returns.
  return false;
}

class WeaponTemplatesTest : public weapon_testing::WeaponTest {
 protected:
  // Instantiates the template below the given parent, or without one when it is null, and names
  // the path in a failure. The weapon returned belongs to the instantiated object, so it must not
  // be used once that object is destroyed.
  Weapon& build(const char* path, engine::Transform* parent) {
    engine::GameObject* object = engine::Resources::instantiate(path, parent);
    EXPECT_NE(object, nullptr) << path;
    Weapon* weapon = object ? object->getInChildren<Weapon>(true) : nullptr;
    EXPECT_NE(weapon, nullptr) << path;
    return *weapon;
  }

  // The hit one step delivered: to the target in front for hand weapons, in the projectile
  // just fired for the others.
  Battle::DamageInfo stepHit(const WeaponRow& row, Weapon& weapon,
                             weapon_testing::RecordingFighter& wielder,
                             weapon_testing::RecordingFighter& target, int step) {
    // Earlier steps of the same combo have already struck this target; clearing makes the count
    // below stand for this step alone.
    target.hits.clear();
    // Taken before the trigger, because the check below looks for one more projectile than before,
    // not for a fixed total.
    const int outBefore = projectilePool().spawnedCount();
    weapon.TriggerSkill(wielder, step);
    // No scene step runs between the trigger and this check, so a hand weapon has to deliver its
    // hit within TriggerSkill itself, and exactly once.
    if (row.kind == Kind::Melee || row.kind == Kind::Claw) {
      EXPECT_EQ(target.hits.size(), 1u);
      // A missed hit has already been recorded as a failure. The default record keeps the test
      // running without reading the front of an empty list.
      return target.hits.empty() ? Battle::DamageInfo{} : target.hits.front();
    }
    EXPECT_EQ(projectilePool().spawnedCount(), outBefore + 1);
    Battle::Projectile* newest = nullptr;
    // The pool may keep inactive projectiles in the scene, so those are skipped, and among the
    // active ones the highest instance id is taken as the newest. Both shooting weapons have a
    // single step and the caller despawns after a row, so there is normally one candidate.
    for (auto* p : scene().findAll<Battle::Projectile>()) {
      if (p->isActive &&
          (!newest || p->gameObject().instanceId() > newest->gameObject().instanceId())) {
        newest = p;
      }
    }
    EXPECT_NE(newest, nullptr);
    if (!newest) return {};
    EXPECT_EQ(newest->direction, glm::vec2(1.0f, 0.0f));
    return newest->damageInfo;
  }
};

TEST_F(WeaponTemplatesTest, EveryCatalogueWeaponBuildsItsWeapon) {
  const auto catalogue = Battle::WeaponContainerSO::Load(Battle::WeaponContainerSO::kDefaultPath);
  // Together with the path lookup below, the equal sizes reveal a weapon added to only one of the
  // two lists. The assertion stops before the loop, where a mismatch would only add noise.
  ASSERT_EQ(catalogue.container.size(), weaponTable().size());
  for (const auto& entry : catalogue.container) {
    SCOPED_TRACE(entry.weaponTemplate);
    bool known = false;
    for (const WeaponRow& row : weaponTable()) known = known || entry.weaponTemplate == row.path;
    EXPECT_TRUE(known);
    engine::GameObject* object = engine::Resources::instantiate(entry.weaponTemplate);
    ASSERT_NE(object, nullptr);
    EXPECT_NE(object->getInChildren<Weapon>(true), nullptr);
  }
  EXPECT_FALSE(engine::Log::contains("content weapons/"));  // no field of the wrong kind
  EXPECT_FALSE(engine::Log::contains("content projectiles/"));
  EXPECT_FALSE(engine::Log::contains("no sound clip"));
  EXPECT_FALSE(engine::Log::contains("not one of the game's"));
}

// Runs the whole table once per wielder damage, with new fighters and a new weapon for each row,
// so that no hit, projectile or combo state carries over.
TEST_F(WeaponTemplatesTest, EachStepDealsTheWieldersDamageWithTheBonusAndItsOwnStun) {
  for (const int wielderDamage : {20, 23}) {
    for (const WeaponRow& row : weaponTable()) {
      SCOPED_TRACE(std::string(row.path) + " wielded with damage " + std::to_string(wielderDamage));
      auto& wielder = fighter("Wielder", {0.0f, 0.0f}, Battle::GameLayers::kPlayer, wielderDamage);
      // The target stands 0.9 to the right on the enemy layer, in front of a wielder on the player
      // layer. That is why the hits below must point to (1, 0).
      auto& target = fighter("Target", {0.9f, 0.0f}, Battle::GameLayers::kEnemy);
      step();
      Weapon& weapon = build(row.path, &wielder.transform());
      EXPECT_TRUE(isKind(weapon, row.kind));
      EXPECT_EQ(weapon.damageBonus, row.bonus);
      // Fatal because the loop indexes moveSets by the row's steps; a shorter list would be read
      // past its end.
      ASSERT_EQ(weapon.moveSets.size(), row.steps.size());
      // Decides the expected sender: a projectile carries the wielder's hit collider id, a hand
      // weapon the instance id of the wielder's game object.
      const bool shoots = row.kind == Kind::Bow || row.kind == Kind::TNTPack;
      for (std::size_t i = 0; i < row.steps.size(); ++i) {
        const Step& expected = row.steps[i];
        SCOPED_TRACE(expected.animation);
        EXPECT_EQ(weapon.moveSets[i].animationName, expected.animation);
        ASSERT_NE(weapon.moveSets[i].activeSound, nullptr);
        const Battle::DamageInfo hit = stepHit(row, weapon, wielder, target, static_cast<int>(i));
        EXPECT_EQ(hit.damage, wielderDamage == 20 ? row.damageAt20 : row.damageAt23);
        EXPECT_FLOAT_EQ(hit.stunTime, expected.stunTime);
        EXPECT_FLOAT_EQ(hit.stunForce, expected.stunForce);
        EXPECT_EQ(hit.hitDirection, glm::vec2(1.0f, 0.0f));
        ASSERT_NE(hit.impactSound, nullptr);
        EXPECT_EQ(hit.impactSound->name, expected.impactSound);
        EXPECT_EQ(hit.owner.get(), &wielder);
        EXPECT_EQ(hit.idSender,
                  shoots ? wielder.hitColliderId() : wielder.gameObject().instanceId());
      }
      // Nothing of this row is left to meet the next one.
      for (auto* p : scene().findAll<Battle::Projectile>()) {
        // The search can also return projectiles that are already back in the pool, so only those
        // still spawned are handed back.
        if (projectilePool().isSpawned(p->gameObject())) projectilePool().despawn(p->gameObject());
      }
      scene().destroy(weapon.gameObject());
      scene().destroy(wielder.gameObject());
      scene().destroy(target.gameObject());
      step();
    }
  }
}

// Ties weapon content to the animation controller. A step's animation name must be a state of the
// action layer, whose first event triggers the hit and whose second, strictly later, opens the
// combo. A misspelt name or swapped events would otherwise show only in play.
TEST_F(WeaponTemplatesTest, EveryStepPlaysAnActionStateThatHitsThenOpensTheComboWindow) {
  const auto controller = engine::AnimatorController::load("anim/humanoid.controller.json");
  ASSERT_NE(controller, nullptr);
  // The action states are looked up in the layer at index 1; at() throws if the controller has
  // fewer than two layers.
  const auto& action = controller->layers().at(1);
  for (const WeaponRow& row : weaponTable()) {
    Weapon& weapon = build(row.path, nullptr);
    for (const auto& step : weapon.moveSets) {
      SCOPED_TRACE(std::string(row.path) + " " + step.animationName);
      const int index = action.stateIndex(step.animationName);
      // A negative index means the layer has no state of that name. The test must stop here
      // because the index is used as a subscript next.
      ASSERT_GE(index, 0);
      const auto& state = action.states[static_cast<std::size_t>(index)];
      ASSERT_EQ(state.events.size(), 2u);
      EXPECT_EQ(state.events[0].handler, "TriggerSkill");
      EXPECT_EQ(state.events[1].handler, "ActiveCombo");
      EXPECT_LT(state.events[0].time, state.events[1].time);
      bool returns = false;
      for (const auto& t : action.transitions) {
        // One transition from this state to "Empty" is enough; without it a finished attack would
        // have no direct way back to the idle state of the layer.
        returns = returns || (t.from == index && t.to == action.stateIndex("Empty"));
      }
      EXPECT_TRUE(returns);
    }
  }
}

// Covers three degrees of damage. Text that does not parse and an unknown class build nothing,
// while a field of the wrong type still builds the weapon: the bonus falls back to 0, the valid
// move set is kept and the log names the field.
TEST_F(WeaponTemplatesTest, BrokenContentBuildsNothingAndSaysWhy) {
  const auto dir = testing_support::makeTempDir("dunvale-weapons-");
  std::filesystem::create_directories(dir / "weapons");
  const auto write = [&](const char* name, const char* text) {
    std::ofstream(dir / "weapons" / name) << text;
  };
  write("Broken.json", "{ not json");
  write("Odd.json", R"({"class": "Boomerang"})");
  write("Sloppy.json",
        R"({"class": "Melee", "damageBonus": "lots", "moveSets": [{"animationName": "Attack1"}]})");
  // The folder is switched before the templates are registered, so that registration sees the
  // three files just written and "Weapon/Broken" leads to weapons/Broken.json.
  engine::Resources::setAssetsDir(dir);
  Battle::registerWeaponTemplates();

  EXPECT_EQ(engine::Resources::instantiate("Weapon/Broken"), nullptr);
  EXPECT_EQ(engine::Resources::instantiate("Weapon/Odd"), nullptr);
  EXPECT_TRUE(engine::Log::contains("no weapon class 'Boomerang'"));
  engine::GameObject* sloppy = engine::Resources::instantiate("Weapon/Sloppy");
  ASSERT_NE(sloppy, nullptr);
  EXPECT_EQ(sloppy->get<Weapon>()->damageBonus, 0);
  EXPECT_EQ(sloppy->get<Weapon>()->moveSets.size(), 1u);
  EXPECT_TRUE(engine::Log::contains("\"damageBonus\" should be a whole number"));
  // The override is dropped before the folder is deleted, so later loads do not look in a folder
  // that is gone.
  engine::Resources::setAssetsDir({});
  std::filesystem::remove_all(dir);
}

}  // namespace
