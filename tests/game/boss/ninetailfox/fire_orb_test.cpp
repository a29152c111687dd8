// The NineTailFox's fire orb: its rise, its fan of 7 to 9 fireballs, a second launch on the
// same orb, and its throws going on through the match pause.
#include "game/boss/ninetailfox/fire_orb.hpp"

#include <cmath>
#include <set>
#include <vector>

#include <gtest/gtest.h>
#include <glm/trigonometric.hpp>

#include "engine/assets/pool_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "game/boss/ninetailfox/nine_tail_fox.hpp"
#include "game/projectile/fire_ball.hpp"
#include "game/weapon/weapon_templates.hpp"
#include "tests/game/boss/boss_fixture.hpp"

namespace {

class FireOrbTest : public boss_test::BossFixture {
 protected:
  void SetUp() override {
    BossFixture::SetUp();
    Battle::registerWeaponTemplates();
    Battle::Boss& boss = *arena({{"NineTailFox", 0.0f, 1000.0f}}).bosses[0];
    // The fox stands by: only its orb acts.
    boss.stateMachine.Clear();
    boss.queueAction.Clear();
    boss.isActive = false;
    orb = static_cast<Battle::NineTailFox&>(boss).animator()->foxFireOrb;
    orb->transform().setPosition({2.0f, 3.0f, 0.0f});
    hitOf.damage = 4;
    hitOf.idSender = 77;
  }

  // The fireballs out: each one thrown in the last 5 s.
  static int thrown() {
    return engine::PoolRegistry::current().pool(Battle::Projectile::kPoolName).spawnedCount();
  }

  // The fireballs thrown in the last `seconds`.
  int thrownWithin(float seconds) const {
    int count = 0;
    for (const Battle::FireBall* ball : fireBalls()) {
      if (!ball->isPooled && ball->lifeTimer > Battle::FireBall::kLifeSeconds - seconds) ++count;
    }
    return count;
  }

  std::vector<Battle::FireBall*> fireBalls() const {
    return level->getAllInChildren<Battle::FireBall>(true);
  }

  Battle::FireOrb* orb = nullptr;
  Battle::DamageInfo hitOf;
};

TEST_F(FireOrbTest, TheOrbRisesThenRainsSevenToNineFireballsInAFanBelowIt) {
  std::set<int> counts;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    engine::Random::seed(seed);
    // The last sequence's fireballs are all back.
    const int before = thrown();
    ASSERT_EQ(before, 0);
    orb->transform().setPosition({2.0f, 3.0f, 0.0f});
    orb->Active(-1, hitOf);
    EXPECT_TRUE(orb->gameObject().activeSelf());
    run(1.05);
    EXPECT_NEAR(orb->transform().position().x, -1.0f, 0.01f);
    EXPECT_NEAR(orb->transform().position().y, 8.0f, 0.01f);
    run(0.4);
    EXPECT_EQ(thrown(), before);
    run(0.1);
    EXPECT_EQ(thrown(), before + 1);
    run(4.6);
    const int made = thrown() - before;
    EXPECT_GE(made, Battle::FireOrb::kThrowsMin);
    EXPECT_LE(made, Battle::FireOrb::kThrowsMax);
    EXPECT_FALSE(orb->gameObject().activeSelf());
    counts.insert(made);
    const std::vector<Battle::FireBall*> balls = fireBalls();
    EXPECT_EQ(static_cast<int>(balls.size()), made);
    for (const Battle::FireBall* ball : balls) {
      const float degrees = glm::degrees(std::atan2(ball->direction.y, ball->direction.x));
      EXPECT_GE(degrees, -150.01f);
      EXPECT_LE(degrees, -40.99f);
      EXPECT_NEAR(std::round(degrees), degrees, 1e-3f);
      EXPECT_EQ(ball->damageInfo.damage, 4);
      EXPECT_EQ(ball->damageInfo.idSender, 77);
    }
    run(6.0);
  }
  // The limit is drawn anew before every throw: the count is not always the same.
  EXPECT_GT(counts.size(), 1u);
}

TEST_F(FireOrbTest, ASecondLaunchSharesTheOrbAndTheFirstSequenceToEndPutsBothOut) {
  orb->Active(1, hitOf);
  run(1.0);
  orb->Active(1, hitOf);
  // The first sequence throws until 5 to 6 s, the second would until 6 to 7 s.
  run(5.1);
  EXPECT_FALSE(orb->gameObject().activeSelf());
  const int atTheEnd = thrown();
  run(2.0);
  EXPECT_EQ(thrownWithin(1.9f), 0);
  // Both threw meanwhile: more than one sequence alone, fewer than two whole ones.
  EXPECT_GT(atTheEnd, Battle::FireOrb::kThrowsMax);
  EXPECT_LT(atTheEnd, 2 * Battle::FireOrb::kThrowsMin);
}

TEST_F(FireOrbTest, TheThrowsGoOnThroughTheMatchPause) {
  orb->Active(1, hitOf);
  run(1.6);
  ASSERT_EQ(thrown(), 1);
  const glm::vec3 first = fireBalls()[0]->transform().position();
  game->PauseGame();
  run(1.0);
  EXPECT_EQ(thrown(), 3);
  // The fireball already out holds in the air.
  EXPECT_EQ(fireBalls()[0]->transform().position(), first);
  game->ResumeGame();
}

}  // namespace
