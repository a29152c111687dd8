#include "game/character/combat.hpp"

#include <gtest/gtest.h>

#include "engine/audio/audio_service.hpp"
#include "engine/audio/null/silent_audio_backend.hpp"
#include "engine/render/damage_numbers.hpp"
#include "game/common/audio_manager.hpp"
#include "game/player/player_manager.hpp"
#include "tests/game/character/test_fighter.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using Battle::CharacterType;
using Battle::DamageInfo;
using battle_test::FighterOptions;
using battle_test::TestFighter;

class CombatTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Battle::GameLayers::Register();
    Battle::AudioManager::CreateInScene(scene());
    numbers = &scene().create("Numbers").add<engine::DamageNumbers>();
    battle_test::groundBox(scene(), {0.0f, -0.5f}, {40.0f, 1.0f});
    impact = engine::AudioService::current().clip("sfx_impact");
    // With no clip, the sound checks could not tell a hit that plays nothing from an asset that
    // failed to load.
    ASSERT_NE(impact, nullptr);
  }

  TestFighter& fighter(FighterOptions options = {}) {
    TestFighter& f = battle_test::makeFighter(scene(), options);
    // The listener stands on the fighter, so its sounds play at the volume they are given.
    if (!listener) {
      // Created once, at the first fighter's position; a fighter made later somewhere else does
      // not move it.
      listener = &scene().create("Listener").add<Battle::PlayerManager>();
      listener->gameObject().setLocalPosition({options.position.x, options.position.y, 0.0f});
    }
    return f;
  }

  // The defaults describe an ordinary hit: a push of 4 along +x and a stun of 0.3 s, under the 0.5
  // s at which the reaction becomes "KnockBack". The sender id must differ from the victim's own
  // instance id, or the hit would be ignored as a self hit.
  DamageInfo hit(float stunTime = 0.3f, glm::vec2 direction = {1.0f, 0.0f}) const {
    DamageInfo info;
    info.damage = 20;
    info.idSender = 9999;
    info.hitDirection = direction;
    info.stunForce = 4.0f;
    info.stunTime = stunTime;
    info.impactSound = impact;
    return info;
  }

  const std::vector<engine::SilentAudioBackend::Started>& heard() {
    return engine::AudioService::current().silent()->started();
  }

  engine::DamageNumbers* numbers = nullptr;
  Battle::PlayerManager* listener = nullptr;
  const engine::AudioClip* impact = nullptr;
};

TEST_F(CombatTest, ALetThroughHitPushesSoundsStunsAndReacts) {
  TestFighter& f = fighter();
  run(0.3);
  // The volume is expected to be exactly 1 below, so the listener is put right on the combat
  // object and no distance can lower it.
  listener->gameObject().setPosition(f.core->combat->gameObject().position());
  f.core->combat->TakeDamage(hit(0.3f, {-1.0f, 0.0f}));

  // The push is the hit direction times the stun force: (-1, 0) * 4 = (-4, 0).
  EXPECT_EQ(f.movement().currentVelecity, glm::vec2(-4.0f, 0.0f));
  EXPECT_TRUE(f.isStunning);
  EXPECT_FLOAT_EQ(f.core->combat->stunTimer, 0.3f);
  ASSERT_EQ(f.reactions.size(), 1u);
  EXPECT_EQ(f.reactions[0].damage, 20);
  ASSERT_EQ(heard().size(), 1u);
  EXPECT_EQ(heard()[0].clip, "sfx_impact");
  EXPECT_FLOAT_EQ(heard()[0].volume, 1.0f);
  ASSERT_EQ(numbers->numbers().size(), 1u);
  EXPECT_EQ(numbers->numbers()[0].text, "20");
  EXPECT_NEAR(numbers->numbers()[0].origin.y, f.gameObject().position().y + 2.0f, 1e-4f);
  step();
  EXPECT_EQ(battle_test::actionState(*f.model().animator), "Hit");
}

TEST_F(CombatTest, TwoQuickHitsOfOneFighterShowTwoNumbersSideBySide) {
  TestFighter& f = fighter();
  TestFighter& other = fighter(battle_test::atPosition(0.0f, 0.0f));
  run(0.3);
  DamageInfo thirty = hit();
  thirty.damage = 30;
  thirty.stunForce = 0.0f;
  f.core->combat->TakeDamage(thirty);
  step();
  f.core->combat->TakeDamage(thirty);
  other.core->combat->TakeDamage(thirty);
  ASSERT_EQ(numbers->numbers().size(), 3u);
  const auto& first = numbers->numbers()[0];
  const auto& second = numbers->numbers()[1];
  const float firstRight = numbers->positionOf(first).x + first.size.x * 0.5f;
  const float secondLeft = numbers->positionOf(second).x - second.size.x * 0.5f;
  // Apart by at least a space's width, so they read as two numbers.
  EXPECT_GE(secondLeft - firstRight, 0.15f);
  // The other fighter's number stands over it, whatever the first one's show.
  EXPECT_NEAR(numbers->numbers()[2].origin.x, other.gameObject().position().x, 1e-4f);
}

TEST_F(CombatTest, SelfHitsAndHitsOnInvincibleFightersDoNothingAtAll) {
  struct Case {
    const char* what;
    bool fromSelf;
    bool invincible;
  };
  for (const Case& c : {Case{"own hit", true, false}, Case{"invincible", false, true}}) {
    SCOPED_TRACE(c.what);
    TestFighter& f = fighter();
    run(0.3);
    engine::AudioService::current().silent()->clearStarted();
    // Numbers from earlier hits may still be listed, so the count is compared with this one and
    // not with zero.
    const std::size_t shown = numbers->numbers().size();
    f.isInvincible = c.invincible;
    // At 0.8 s the hit is heavy enough for a knock-back, so any part of it that got through would
    // show.
    DamageInfo info = hit(0.8f);
    if (c.fromSelf) info.idSender = f.gameObject().instanceId();
    const glm::vec2 before = f.movement().currentVelecity;

    f.core->combat->TakeDamage(info);
    // Compared before the step, because a tick may change the velocity for reasons that have
    // nothing to do with the hit.
    EXPECT_EQ(f.movement().currentVelecity, before);
    step();

    EXPECT_FALSE(f.isStunning);
    EXPECT_FLOAT_EQ(f.core->combat->stunTimer, 0.0f);
    EXPECT_TRUE(f.reactions.empty());
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(numbers->numbers().size(), shown);
    EXPECT_EQ(battle_test::actionState(*f.model().animator), "Empty");
    // The next case puts its fighter on the same spot, so this one has to go first.
    scene().destroy(f.gameObject());
  }
}

// Only the push is withheld from a boss; the stun, its timer and the reaction go through as for
// other fighters.
TEST_F(CombatTest, ABossIsStunnedButNeverPushed) {
  TestFighter& boss = fighter(battle_test::ofType(CharacterType::Boss));
  run(0.3);
  const glm::vec2 before = boss.movement().currentVelecity;
  boss.core->combat->TakeDamage(hit(0.7f));
  EXPECT_EQ(boss.movement().currentVelecity, before);
  EXPECT_TRUE(boss.isStunning);
  EXPECT_FLOAT_EQ(boss.core->combat->stunTimer, 0.7f);
  EXPECT_EQ(boss.reactions.size(), 1u);
}

TEST_F(CombatTest, AZeroForceStopsTheVictimAndAZeroStunEndsAtTheNextTick) {
  TestFighter& f = fighter();
  run(0.3);
  // Gives the fighter a speed to lose. The push replaces the velocity, so a force of 0 brings it
  // to rest; if it were added, (3, 0) would remain.
  f.movement().SetVelocity({3.0f, 0.0f});
  DamageInfo info = hit(0.0f);
  info.stunForce = 0.0f;
  f.core->combat->TakeDamage(info);
  EXPECT_EQ(f.movement().currentVelecity, glm::vec2(0.0f));
  EXPECT_TRUE(f.isStunning);
  // The flag is cleared by the tick and not by the hit, so even a stun of 0 s lasts until here.
  step();
  EXPECT_FALSE(f.isStunning);
}

TEST_F(CombatTest, AHeavyHitFromBehindTurnsTheVictimAbout) {
  struct Case {
    float stunTime;
    float pushX;  // the victim faces +1
    const char* reaction;
    int facingAfter;
  };
  // Turning takes two things together: a stun of at least 0.5 s and a push along the facing
  // direction, which means a hit from behind. At 0.5 s and +1 the victim ends up facing -1; 0.49 s
  // plays only "Hit" and keeps the facing; 0.5 s and -1 knocks back without a turn.
  for (const Case& c : {Case{0.5f, 1.0f, "KnockBack", -1}, Case{0.49f, 1.0f, "Hit", 1},
                        Case{0.5f, -1.0f, "KnockBack", 1}, Case{0.2f, -1.0f, "Hit", 1}}) {
    SCOPED_TRACE(testing::Message() << c.stunTime << " pushed along " << c.pushX);
    TestFighter& f = fighter();
    run(0.3);
    ASSERT_EQ(f.movement().facingDirection, 1);
    f.core->combat->TakeDamage(hit(c.stunTime, {c.pushX, 0.0f}));
    step();
    EXPECT_EQ(f.movement().facingDirection, c.facingAfter);
    EXPECT_EQ(battle_test::actionState(*f.model().animator), c.reaction);
    EXPECT_TRUE(f.model().animator->getBool("IsInteracting"));
    scene().destroy(f.gameObject());
  }
}

TEST_F(CombatTest, AFighterPinnedAgainstAWallBehindRecoversThreeTimesFaster) {
  // Both face +1; a wall stands just behind the first one.
  battle_test::groundBox(scene(), {-0.8f, 1.0f}, {0.6f, 3.0f});
  // The wall is 0.6 wide around x = -0.8, so its near face is at -0.5, close behind a fighter at
  // 0. The fighter at 8 has open floor behind it and serves as the comparison.
  TestFighter& pinned = fighter(battle_test::atPosition(0.0f, 0.0f));
  TestFighter& free = fighter(battle_test::atPosition(8.0f, 0.0f));
  run(0.3);
  ASSERT_TRUE(pinned.core->collisionSenses->IsTouchWallBehind());
  ASSERT_FALSE(free.core->collisionSenses->IsTouchWallBehind());
  // From the front, so neither turns about.
  DamageInfo info = hit(0.6f, {-1.0f, 0.0f});
  // Without a push both stay where they are, so the pinned one keeps touching the wall throughout
  // its stun.
  info.stunForce = 0.0f;
  pinned.core->combat->TakeDamage(info);
  free.core->combat->TakeDamage(info);

  run(0.25);  // a third of the stun and a little more
  EXPECT_FALSE(pinned.isStunning);
  EXPECT_TRUE(free.isStunning);
  // The pinned fighter needed 0.6 / 3 = 0.2 s. The free one counts at the normal rate: at 0.25 +
  // 0.3 = 0.55 s it is still stunned, and the next 0.1 s takes it past 0.6 s.
  run(0.3);
  EXPECT_TRUE(free.isStunning);
  run(0.1);
  EXPECT_FALSE(free.isStunning);
}

TEST_F(CombatTest, TheHitColliderIsKnownByItsIdAndTheKindIsTheControllers) {
  TestFighter& f = fighter(battle_test::ofType(CharacterType::Mob));
  auto* collider = f.core->combat->gameObject().get<engine::Collider>();
  ASSERT_NE(collider, nullptr);
  EXPECT_EQ(f.core->combat->getColliderInstanceID(), collider->instanceId());
  EXPECT_LT(collider->instanceId(), 0);
  // A fighter carries two colliders, one on the combat object and one on its root object. Only the
  // first counts as its own here, so the two cannot be swapped for one another.
  EXPECT_TRUE(f.core->combat->IsSelfCollider(*collider));
  EXPECT_FALSE(f.core->combat->IsSelfCollider(*f.gameObject().get<engine::Collider>()));
  EXPECT_EQ(f.core->combat->getType(), CharacterType::Mob);
}

}  // namespace
