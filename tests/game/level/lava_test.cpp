#include <gtest/gtest.h>

#include "engine/assets/pool_registry.hpp"
#include "engine/audio/audio_service.hpp"
#include "engine/audio/null/silent_audio_backend.hpp"
#include "engine/input/input.hpp"
#include "game/character/combat.hpp"
#include "game/level/lava.hpp"
#include "tests/game/level/level_fixture.hpp"

namespace {

class LavaTest : public level_test::LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    place(R"({"kind": "Lava", "position": [5, 0], "size": [4, 0.6]})");
  }
  engine::ObjectPool& fx() const { return engine::PoolRegistry::current().pool("FX"); }
  int heard(const char* clip) const {
    int n = 0;
    for (const auto& s : engine::AudioService::current().silent()->started()) {
      if (s.clip == clip) ++n;
    }
    return n;
  }
};

TEST_F(LavaTest, APlayerInLavaLosesOneLifeAtOnceWithNoRewardAndBurns) {
  Battle::PlayerController& player = spawnPlayer({0.0f, 0.0f});
  run(0.3);
  const int scoreBefore = player.infoCharacter.score;
  teleport(player.gameObject(), {5.0f, 0.1f});
  stepFrames(2, 0.02);
  EXPECT_FALSE(player.isActive);
  EXPECT_EQ(player.lifeCount, 2);
  EXPECT_EQ(player.infoCharacter.lifeCount, 2);
  // Killed outright: the health is not what took the life.
  EXPECT_FLOAT_EQ(player.stats.currentHealth, 100.0f);
  EXPECT_EQ(player.infoCharacter.score, scoreBefore);
  EXPECT_FALSE(player.character->gameObject().activeSelf());
  EXPECT_GE(heard("FireExplosion"), 1);
  ASSERT_EQ(fx().spawnedCount(), 1);
  // With the two steps above this is 1.94 s after the teleport, and the effect is still out; 0.2 s
  // later, at 2.14 s, it must be back in its pool.
  run(1.9);
  EXPECT_EQ(fx().spawnedCount(), 1);
  run(0.2);
  EXPECT_EQ(fx().spawnedCount(), 0);
}

TEST_F(LavaTest, AFighterAlreadyDeadIsLeftAloneSoItsDeathIsToldOnce) {
  Battle::PlayerController& player = spawnPlayer({0.0f, 0.0f});
  run(0.3);
  Battle::DamageInfo kill;
  kill.damage = 1000;
  // 1000 damage against 100 health kills through the normal path and takes the first life, three
  // to two. A second report by the lava would leave one.
  player.core->combat->TakeDamage(kill);
  ASSERT_FALSE(player.isActive);
  ASSERT_EQ(player.lifeCount, 2);
  // The body falls into the lava while its hit collider is still out.
  player.core->gameObject().setActive(true);
  teleport(player.gameObject(), {5.0f, 0.1f});
  stepFrames(3, 0.02);
  EXPECT_EQ(player.lifeCount, 2);
  EXPECT_EQ(fx().spawnedCount(), 0);
}

TEST_F(LavaTest, BodiesWithoutAHitColliderAreIgnored) {
  engine::GameObject& crate = scene().create("Crate");
  crate.add<engine::Body>();
  // The crate has a body and a solid collider, so only the lack of a hit collider sets it apart
  // from a fighter.
  crate.add<engine::BoxCollider>(engine::BoxShape{.size = {0.5f, 0.5f}});
  teleport(crate, {5.0f, 0.3f});
  stepFrames(3, 0.02);
  EXPECT_EQ(fx().spawnedCount(), 0);
}

TEST_F(LavaTest, AFighterThatDiesInLavaDuringADashRespawnsWithoutItAndKeepsItsShield) {
  Battle::PlayerController& player = spawnPlayer({1.6f, 0.0f});
  run(0.3);
  engine::Input::injectKeyDown(engine::Key::Right);
  step();
  engine::Input::injectKeyDown(engine::Key::LeftShift);
  step();
  engine::Input::injectKeyUp(engine::Key::LeftShift);
  // Ends on the frame the lava kills the player; the limit of 30 makes a missed death fail the
  // assert instead of looping on.
  for (int i = 0; i < 30 && player.isActive; ++i) step();
  engine::Input::injectKeyUp(engine::Key::Right);
  ASSERT_FALSE(player.isActive);
  run(3.1);  // respawned
  ASSERT_TRUE(player.isActive);
  EXPECT_FALSE(player.isDashing);
  EXPECT_FALSE(player.isStunning);
  run(0.5);  // the shield lasts 1.2 s
  EXPECT_TRUE(player.isInvincible);
}

TEST_F(LavaTest, AFighterThatDiesInLavaDuringAStunRespawnsWithoutIt) {
  Battle::PlayerController& player = spawnPlayer({0.0f, 0.0f});
  run(0.3);
  Battle::DamageInfo stun;
  stun.damage = 10;
  // Outlasts the 0.04 s in the lava and the 3.1 s to the respawn, so a stun that was not cleared
  // would still be running at the check.
  stun.stunTime = 5.0f;
  player.core->combat->TakeDamage(stun);
  ASSERT_TRUE(player.isStunning);
  teleport(player.gameObject(), {5.0f, 0.1f});
  stepFrames(2, 0.02);
  ASSERT_FALSE(player.isActive);
  run(3.1);
  ASSERT_TRUE(player.isActive);
  EXPECT_FALSE(player.isStunning);
  EXPECT_LE(player.core->combat->stunTimer, 0.0f);
}

}  // namespace
