/*
 * Plays a Character's combo, weapon and animator logic on a fighter standing on a floor, with time
 * advanced by step and run. HandleCombo starts an attack or, while "CandoCombo" is set, moves on
 * to the next step; ActiveCombo opens that window and TriggerSkill passes the current step to the
 * weapon. Results are read from the animator's state, from the step indices collected in `skills`
 * and from the swing sounds that reached the silent audio backend.
 */
#include "game/character/character.hpp"

#include <gtest/gtest.h>

#include "engine/audio/audio_service.hpp"
#include "engine/audio/null/silent_audio_backend.hpp"
#include "engine/core/log.hpp"
#include "game/common/audio_manager.hpp"
#include "tests/game/character/test_fighter.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using battle_test::TestFighter;
using battle_test::TestWeapon;

// The step counts differ, three against two, so the size of `moveSets` tells which weapon is held.
constexpr const char* kDefault = "Test/ThreeSteps";
constexpr const char* kOther = "Test/TwoSteps";

class CharacterTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // These members are static and outlive a single test, so each test points them at its own
    // vector and restarts the count.
    TestWeapon::skills = &skills;
    TestWeapon::unequips = 0;
    Battle::AudioManager::CreateInScene(scene());
    battle_test::registerTestWeapon(kDefault, 3);
    battle_test::registerTestWeapon(kOther, 2);
    battle_test::groundBox(scene(), {0.0f, -0.5f}, {40.0f, 1.0f});
    fighter = &battle_test::makeFighter(scene(), battle_test::holding(kDefault));
    model = &fighter->model();
    // Both templates must be registered by now: a default weapon that cannot be built would leave
    // the fighter unarmed.
    model->EquipWeapon("");
    run(0.2);
  }
  void TearDown() override {
    // The vector belongs to this fixture object, so the static pointer is cleared before it can
    // dangle.
    TestWeapon::skills = nullptr;
    EngineTest::TearDown();
  }

  std::string state() const { return battle_test::actionState(*model->animator); }
  // Counts over everything the backend has started so far, so the number adds up across the
  // attacks of a test.
  int swings() const {
    int n = 0;
    for (const auto& s : engine::AudioService::current().silent()->started()) {
      if (s.clip == "sfx_swing") ++n;
    }
    return n;
  }

  std::vector<int> skills;
  TestFighter* fighter = nullptr;
  Battle::Character* model = nullptr;
};

TEST_F(CharacterTest, EachRequestInTheOpenWindowAdvancesOneStepAndWraps) {
  model->HandleCombo();
  EXPECT_EQ(model->currentIndexMoveSet, 0);
  step();
  EXPECT_EQ(state(), "Attack1");
  EXPECT_EQ(swings(), 1);

  // The default weapon has three steps, so the request after index 2 comes back to 0.
  const struct {
    int index;
    const char* state;
  } expected[] = {{1, "Attack2"}, {2, "Attack3"}, {0, "Attack1"}};
  for (const auto& e : expected) {
    SCOPED_TRACE(e.state);
    model->ActiveCombo();  // what the attack clip raises
    model->HandleCombo();
    EXPECT_EQ(model->currentIndexMoveSet, e.index);
    EXPECT_EQ(model->currentMoveSet.animationName, e.state);
    // One request, one step: the window shut behind it.
    EXPECT_FALSE(model->animator->getBool("CandoCombo"));
    step();
    EXPECT_EQ(state(), e.state);
  }
  // One swing for the opening attack and one for each of the three follow-ups.
  EXPECT_EQ(swings(), 4);
}

TEST_F(CharacterTest, ARequestWhileTheAttackRunsWithTheWindowShutIsIgnored) {
  model->HandleCombo();
  step();
  // Without a running attack the second request would simply start one, and the test would prove
  // nothing about the shut window.
  ASSERT_TRUE(fighter->isInteracting);
  model->HandleCombo();
  step();
  EXPECT_EQ(model->currentIndexMoveSet, 0);
  EXPECT_EQ(state(), "Attack1");
  EXPECT_EQ(swings(), 1);
}

TEST_F(CharacterTest, TheClipsOpenTheWindowFireTheHitAndHandTheFighterBack) {
  model->HandleCombo();
  // Attack1 is 0.5 s long: the hit at 55 %, the window at 70 %.
  run(0.3);
  // 55 % of 0.5 s is 0.275 s, so the hit has fired by 0.3 s, while the window at 0.35 s is still
  // ahead.
  EXPECT_EQ(skills, std::vector<int>{0});
  EXPECT_FALSE(model->animator->getBool("CandoCombo"));
  // This brings the attack to 0.4 s: past the window's opening at 0.35 s, but before the clip ends
  // at 0.5 s, so the next request chains on to step 1.
  run(0.1);
  EXPECT_TRUE(model->animator->getBool("CandoCombo"));
  model->HandleCombo();
  run(0.4);
  EXPECT_EQ(skills, (std::vector<int>{0, 1}));
  // No further request: the clip ends and the state machine's ResetState lets the fighter go.
  run(0.6);
  EXPECT_EQ(state(), "Empty");
  EXPECT_FALSE(fighter->isInteracting);
  EXPECT_FALSE(model->animator->getBool("CandoCombo"));
  // Index 1 was played last, yet a request made after the fighter was let go begins the combo
  // again at 0.
  model->HandleCombo();
  EXPECT_EQ(model->currentIndexMoveSet, 0);
}

// TriggerSkill looks at the stun at the moment the hit fires, so a swing already under way when
// the stun arrives lands nothing. Once the stun is over, the same call passes on whatever index is
// current.
TEST_F(CharacterTest, AStunnedFightersSwingDoesNoDamage) {
  fighter->isStunning = true;
  model->TriggerSkill();
  EXPECT_TRUE(skills.empty());
  fighter->isStunning = false;
  model->currentIndexMoveSet = 2;
  model->TriggerSkill();
  EXPECT_EQ(skills, std::vector<int>{2});
}

TEST_F(CharacterTest, EquippingReplacesTheWeaponAndRestartsTheCombo) {
  ASSERT_NE(model->currentWeapon, nullptr);
  engine::GameObject* first = &model->currentWeapon->gameObject();
  // Index 2 exists on the three-step weapon but lies past the end of the two-step one, so it must
  // not survive the swap.
  model->currentIndexMoveSet = 2;

  model->EquipWeapon(kOther);
  EXPECT_EQ(TestWeapon::unequips, 1);
  EXPECT_TRUE(first->isDestroyed());
  ASSERT_NE(model->currentWeapon, nullptr);
  EXPECT_EQ(model->currentWeapon->moveSets.size(), 2u);
  EXPECT_EQ(model->currentIndexMoveSet, 0);
  const engine::GameObject* hand = model->currentWeapon->gameObject().parentObject();
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(&hand->transform(), model->leftHand);

  // No template: the default one.
  model->EquipWeapon("");
  EXPECT_EQ(model->currentWeapon->moveSets.size(), 3u);
  // A template that builds nothing: logged, and the default is held instead.
  model->EquipWeapon("Test/Missing");
  EXPECT_TRUE(engine::Log::contains("weapon 'Test/Missing' is not available"));
  ASSERT_NE(model->currentWeapon, nullptr);
  EXPECT_EQ(model->currentWeapon->moveSets.size(), 3u);
}

TEST_F(CharacterTest, WithoutAnyWeaponAnAttackRequestDoesNothing) {
  // The default of this fighter is itself a template that builds nothing, so the fallback fails as
  // well and no weapon is ever held.
  TestFighter& unarmed = battle_test::makeFighter(scene(), battle_test::holding("Test/Missing"));
  Battle::Character& bare = unarmed.model();
  bare.EquipWeapon("");
  EXPECT_EQ(bare.currentWeapon, nullptr);
  EXPECT_TRUE(engine::Log::contains("nor a default weapon could be built"));
  // Both calls have to cope with a null `currentWeapon`.
  bare.HandleCombo();
  bare.TriggerSkill();
  step();
  EXPECT_EQ(battle_test::actionState(*bare.animator), "Empty");
  EXPECT_TRUE(skills.empty());
}

// The held weapon may be given up only once a replacement has been built. Unequipping first would
// leave the fighter empty-handed when both the wanted template and the default fail; here the
// object, the unequip count and the combo index all stay as they were.
TEST_F(CharacterTest, WhenNoWeaponCanBeBuiltTheHeldOneIsKept) {
  model->defaultWeapon = "Test/Missing";
  Battle::Weapon* held = model->currentWeapon;
  ASSERT_NE(held, nullptr);
  model->currentIndexMoveSet = 2;
  for (const char* wanted : {"", "Test/AlsoMissing"}) {
    SCOPED_TRACE(wanted);
    model->EquipWeapon(wanted);
    EXPECT_EQ(model->currentWeapon, held);
    EXPECT_FALSE(held->gameObject().isDestroyed());
    EXPECT_EQ(TestWeapon::unequips, 0);
    EXPECT_EQ(model->currentIndexMoveSet, 2);
  }
  EXPECT_EQ(engine::Log::count("the held weapon is kept"), 2u);
  // The kept weapon still works, and a new attack opens with the first step although the index was
  // left at 2.
  model->HandleCombo();
  step();
  EXPECT_EQ(state(), "Attack1");
}

TEST_F(CharacterTest, AStunnedFighterCannotStartAnAttack) {
  Battle::DamageInfo heavy;
  heavy.stunTime = 5.0f;
  fighter->core->combat->TakeDamage(heavy);
  run(0.8);  // the "Hit" clip is over, the stun is not
  // With the interaction already over, the stun is the only thing left that can refuse the
  // request.
  ASSERT_TRUE(fighter->isStunning);
  ASSERT_FALSE(fighter->isInteracting);
  model->HandleCombo();
  step();
  EXPECT_EQ(state(), "Empty");
  EXPECT_EQ(swings(), 0);
  // Not even with the window open.
  model->ActiveCombo();
  model->HandleCombo();
  step();
  EXPECT_EQ(state(), "Empty");
}

TEST_F(CharacterTest, AnAttackFadingUnderAHitDoesNotReopenTheWindow) {
  model->HandleCombo();
  step();
  // Attack1 (0.5 s) opens the window at 0.35 s; the hit's 0.05 s fade starts just before.
  run(0.3);
  ASSERT_EQ(state(), "Attack1");
  ASSERT_FALSE(model->animator->getBool("CandoCombo"));
  Battle::DamageInfo hit;
  hit.damage = 5;
  hit.stunTime = 0.0f;  // the stun is gone at the next tick: only the window guards
  fighter->core->combat->TakeDamage(hit);
  // The attack's 0.35 s mark falls within this stretch, while its clip is still fading out under
  // the hit. Its event must not open the window, or the request below would start an attack out of
  // the "Hit" state.
  run(0.1);
  EXPECT_EQ(state(), "Hit");
  EXPECT_FALSE(fighter->isStunning);
  EXPECT_FALSE(model->animator->getBool("CandoCombo"));
  model->HandleCombo();
  step();
  EXPECT_EQ(state(), "Hit");
  EXPECT_EQ(model->currentIndexMoveSet, 0);
}

TEST_F(CharacterTest, ResettingShowsTheModelAndPutsTheMachineBackToItsDefaults) {
  model->HandleCombo();
  step();
  fighter->Pause();
  EXPECT_FLOAT_EQ(model->animator->speed(), 0.0f);
  fighter->Resume();
  model->DeactiveCharacter();
  EXPECT_FALSE(model->gameObject().activeSelf());
  // One call has to undo several leftovers: the hidden object, the attack state and the
  // "IsInteracting" flag that the attack raised.
  model->ResetAnimator();
  step();
  EXPECT_TRUE(model->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(model->animator->speed(), 1.0f);
  EXPECT_EQ(state(), "Empty");
  EXPECT_FALSE(model->animator->getBool("IsInteracting"));
}

}  // namespace
