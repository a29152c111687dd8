// Fireballs: straight flight, the burst at the first contact within its radius, the sender
// spared, back to the pool after 5 s.
#include "game/projectile/fire_ball.hpp"

#include <gtest/gtest.h>

#include "tests/game/weapon/fighter_rig.hpp"

namespace {

using weapon_testing::RecordingFighter;

class FireBallTest : public weapon_testing::WeaponTest {
 protected:
  Battle::FireBall& throwBall(RecordingFighter& sender, glm::vec2 from, glm::vec2 direction) {
    engine::GameObject* object =
        projectilePool().spawn("Projectile/FireBall", glm::vec3(from, 0.0f));
    EXPECT_NE(object, nullptr);
    auto* ball = object->get<Battle::FireBall>();
    Battle::DamageInfo hit;
    hit.damage = 4;
    hit.idSender = sender.hitColliderId();
    hit.characterType = Battle::CharacterType::Boss;
    ball->Initialize(direction, hit);
    return *ball;
  }
};

TEST_F(FireBallTest, BurstsAtItsFirstContactAndBurnsWhoIsNear) {
  ground(0.0f, 0.0f);
  // A boss whose hit collider the fireball starts in; the fighters are on the player's layer.
  auto& boss = fighter("Boss", {0.0f, 0.0f}, Battle::GameLayers::kPlayer);
  auto& near = fighter("Near", {1.4f, 0.0f}, Battle::GameLayers::kPlayer);
  auto& far = fighter("Far", {2.6f, 0.0f}, Battle::GameLayers::kPlayer);
  step();
  const glm::vec2 down = glm::normalize(glm::vec2(0.3f, -1.0f));
  Battle::FireBall& ball = throwBall(boss, {0.2f, 1.6f}, down);
  EXPECT_EQ(ball.direction, down);
  run(0.1);
  EXPECT_NEAR(ball.gameObject().position().x, 0.2f + down.x * 0.6f, 0.08f);
  run(1.0);
  ASSERT_FALSE(ball.isActive);
  EXPECT_TRUE(boss.hits.empty());
  ASSERT_EQ(near.hits.size(), 1u);
  EXPECT_EQ(near.hits[0].damage, 4);
  EXPECT_TRUE(far.hits.empty());
  EXPECT_FALSE(ball.display->activeSelf());
  EXPECT_TRUE(ball.impact->activeSelf());
  run(3.7);
  EXPECT_TRUE(projectilePool().isSpawned(ball.gameObject()));
  run(0.3);
  EXPECT_FALSE(projectilePool().isSpawned(ball.gameObject()));
  EXPECT_EQ(near.hits.size(), 1u);
}

}  // namespace
