// What every projectile shares: the life timer and the way back to where it came from.
#include "game/projectile/projectile.hpp"

#include <gtest/gtest.h>

#include "engine/assets/resources.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "game/projectile/arrow.hpp"
#include "game/projectile/bomb.hpp"
#include "game/projectile/fire_ball.hpp"
#include "match/flow/game_manager.hpp"
#include "tests/game/weapon/fighter_rig.hpp"

namespace {

// The fireball stands in for projectiles in general here, to test how a life ends and how a new
// one begins. Initialize must come before Deactive, which takes the seconds left to live. When
// they run out, a projectile spawned from the pool goes back to it, and one instantiated directly
// is destroyed.
class ProjectileTest : public weapon_testing::WeaponTest {};

TEST_F(ProjectileTest, ALifeOfZeroOrLessEndsAtOnceAndALongerOneCountsDown) {
  for (const float life : {0.0f, -1.0f, 0.5f}) {
    SCOPED_TRACE(life);
    engine::GameObject* object = projectilePool().spawn("Projectile/FireBall");
    ASSERT_NE(object, nullptr);
    auto* ball = object->get<Battle::FireBall>();
    ball->Initialize({1.0f, 0.0f}, {});
    ball->Deactive(life);
    if (life <= 0.0f) {
      // No frame has run since Deactive, so a life of zero or less must return the ball within the
      // call itself.
      EXPECT_TRUE(ball->isPooled);
      EXPECT_FALSE(projectilePool().isSpawned(*object));
      continue;
    }
    // For a life of 0.5 the first run ends at 0.4 s with the ball still out, and the second at 0.6
    // s with it back. The pool keeps the object alive, so the pointers can still be read.
    run(life - 0.1f);
    EXPECT_TRUE(projectilePool().isSpawned(*object));
    EXPECT_FALSE(ball->isPooled);
    run(0.2);
    EXPECT_TRUE(ball->isPooled);
    EXPECT_FLOAT_EQ(ball->lifeTimer, 0.0f);
    EXPECT_FALSE(projectilePool().isSpawned(*object));
  }
}

TEST_F(ProjectileTest, InitializeMakesItReadyToHitAgain) {
  engine::GameObject* object = projectilePool().spawn("Projectile/FireBall");
  ASSERT_NE(object, nullptr);
  auto* ball = object->get<Battle::FireBall>();
  // These lines put the ball by hand into the state of a spent one: inactive, impact showing,
  // collider off. Initialize has to reverse each of them, or a reused ball would be invisible or
  // touch nothing.
  ball->isActive = false;
  ball->display->setActive(false);
  ball->impact->setActive(true);
  object->get<engine::Collider>()->setEnabled(false);
  Battle::DamageInfo hit;
  hit.damage = 7;
  ball->Initialize({0.0f, -1.0f}, hit);
  EXPECT_TRUE(ball->isActive);
  EXPECT_FALSE(ball->isPooled);
  EXPECT_EQ(ball->damageInfo.damage, 7);
  EXPECT_EQ(ball->direction, glm::vec2(0.0f, -1.0f));
  EXPECT_TRUE(ball->display->activeSelf());
  EXPECT_FALSE(ball->impact->activeSelf());
  EXPECT_TRUE(object->get<engine::Collider>()->enabled());
}

TEST_F(ProjectileTest, OneThatCameFromNoPoolIsDestroyedWhenItsLifeEnds) {
  engine::GameObject* object = engine::Resources::instantiate("Projectile/FireBall");
  ASSERT_NE(object, nullptr);
  // The handle can be asked whether the object still exists; the raw pointer would dangle once it
  // is destroyed.
  const auto handle = object->handle();
  object->get<Battle::FireBall>()->Initialize({1.0f, 0.0f}, {});
  // Deactive is not called here, so Initialize alone must have started the life timer.
  run(Battle::FireBall::kLifeSeconds + 0.1);
  EXPECT_FALSE(handle.alive());
}

TEST_F(ProjectileTest, TheMatchPauseHoldsAShotInTheAirWithItsLifeAndItsSpeed) {
  auto& game = scene().create("GameManager").add<Battle::GameManager>();
  game.currentState = Battle::GAMESTATE::RUNNING;
  // Flown by its own step (a fireball) or by its body (an arrow straight, a bomb in its lob).
  float y = 0.0f;
  for (const char* kind : {"Projectile/FireBall", "Projectile/Arrow", "Projectile/Bomb"}) {
    SCOPED_TRACE(kind);
    y += 20.0f;
    engine::GameObject* object = projectilePool().spawn(kind, {0.0f, y, 0.0f});
    ASSERT_NE(object, nullptr);
    auto* shot = object->get<Battle::Projectile>();
    shot->Initialize({1.0f, 0.0f}, {});
    run(0.2);
    const auto* body = object->get<engine::Body>();
    const glm::vec2 speed = body ? body->velocity() : glm::vec2(0.0f);
    const float life = shot->lifeTimer;
    game.currentState = Battle::GAMESTATE::PAUSE;
    step();
    const glm::vec3 held = object->position();
    run(20.0);
    EXPECT_EQ(object->position(), held);
    EXPECT_FLOAT_EQ(shot->lifeTimer, life);
    EXPECT_TRUE(projectilePool().isSpawned(*object));
    game.currentState = Battle::GAMESTATE::RUNNING;
    stepFrames(2);  // the body lets go in the first frame's per-frame step, after physics
    if (body) {
      EXPECT_NEAR(body->velocity().x, speed.x, 1e-3f);
    }
    EXPECT_GT(object->position().x, held.x);
    projectilePool().despawn(*object);
  }
}

}  // namespace
