// Arrows: their flight along the facing, their one hit, the ground they stick in, and their
// way back to the pool.
#include "game/projectile/arrow.hpp"

#include <cmath>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/transform.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "tests/game/weapon/fighter_rig.hpp"

namespace {

using weapon_testing::RecordingFighter;

class ArrowTest : public weapon_testing::WeaponTest {
 protected:
  // Takes an arrow from the pool and fires it horizontally. The damage record names the shooter
  // twice, by the id of its hit collider and by its owner handle.
  Battle::Arrow& shoot(RecordingFighter& shooter, glm::vec2 from, float facing) {
    engine::GameObject* object = projectilePool().spawn("Projectile/Arrow", glm::vec3(from, 0.0f));
    EXPECT_NE(object, nullptr);
    auto* arrow = object->get<Battle::Arrow>();
    Battle::DamageInfo hit;
    hit.damage = 22;
    hit.idSender = shooter.hitColliderId();
    hit.hitDirection = {facing, 0.0f};
    hit.owner = shooter.handleAs<Battle::Controller>();
    arrow->Initialize({facing, 0.0f}, hit);
    return *arrow;
  }

  // A Ground wall whose face towards the origin is at x = `face`.
  void wall(float face) {
    engine::GameObject& w = scene().create("Wall");
    w.layer = layer(Battle::GameLayers::kGround);
    // The box is 1 wide, so its centre lies half a unit beyond the face: a face at 2 puts the
    // centre at 2.5, one at -2 puts it at -2.5.
    w.transform().localPosition = {face + (face > 0 ? 0.5f : -0.5f), 2.0f, 0.0f};
    w.add<engine::BoxCollider>(engine::BoxShape{.size = {1.0f, 6.0f}});
  }

  static float pointingDegrees(const Battle::Arrow& arrow) {
    // Turns the local x axis by the display's rotation and measures the angle of the result, so it
    // reports where the arrow visibly points.
    const glm::vec3 x = arrow.display->transform().rotation() * glm::vec3(1, 0, 0);
    return glm::degrees(std::atan2(x.y, x.x));
  }
};

TEST_F(ArrowTest, ShotsFlyAlongTheFacingThenDrop) {
  for (const float facing : {1.0f, -1.0f}) {
    SCOPED_TRACE(facing);
    auto& shooter = fighter("Shooter", {0.0f, 0.0f}, Battle::GameLayers::kPlayer);
    Battle::Arrow& arrow = shoot(shooter, {0.3f * facing, 1.2f}, facing);
    EXPECT_EQ(arrow.rb2d->velocity(), glm::vec2(10.0f * facing, 0.0f));
    // Pointing left may come out as 180 or -180 degrees, hence the absolute value.
    EXPECT_NEAR(std::abs(pointingDegrees(arrow)), facing > 0 ? 0.0f : 180.0f, 0.01f);
    run(0.4);
    // 0.4 s at 10 units a second is 4 units from the start at 0.3, so about 4.3, or -4.3 when
    // facing left.
    EXPECT_NEAR(arrow.transform().position().x, 0.3f * facing + 4.0f * facing, 0.35f);
    EXPECT_NEAR(arrow.transform().position().y, 1.2f, 1e-3f);  // straight for half a second
    // Now 0.7 s into the flight, 0.2 s after the straight part ended, so gravity has had time to
    // show.
    run(0.3);
    EXPECT_LT(arrow.rb2d->velocity().y, -0.5f);
    EXPECT_LT(arrow.transform().position().y, 1.2f);
    // Both passes use the same spot, so the arrow and its shooter are removed before the next pair
    // is set up.
    projectilePool().despawn(arrow.gameObject());
    scene().destroy(shooter.gameObject());
    step();
  }
}

TEST_F(ArrowTest, PassesItsShooterAndHitsTheFirstFighterOnceThenVanishes) {
  auto& shooter = fighter("Shooter", {0.0f, 0.0f}, Battle::GameLayers::kPlayer);
  auto& first = fighter("First", {3.0f, 0.0f});
  auto& second = fighter("Second", {4.2f, 0.0f});
  // Fired from inside the shooter's own colliders.
  Battle::Arrow& arrow = shoot(shooter, {0.1f, 1.0f}, 1.0f);
  run(1.0);
  EXPECT_TRUE(shooter.hits.empty());
  ASSERT_EQ(first.hits.size(), 1u);
  EXPECT_EQ(first.hits[0].damage, 22);
  // The second fighter stands right behind the first on the same line, so a hit here would mean
  // the arrow kept going after its first one.
  EXPECT_TRUE(second.hits.empty());
  EXPECT_FALSE(arrow.isActive);
  EXPECT_FALSE(arrow.display->activeSelf());
  EXPECT_FALSE(arrow.gameObject().get<engine::Collider>()->enabled());
  // Still out until 5 s after it was fired, then back in the pool.
  run(3.8);
  // 4.8 s after firing. The arrow is spent and hidden but not yet returned, and the next 0.3 s
  // carry it past the 5 s mark.
  EXPECT_TRUE(projectilePool().isSpawned(arrow.gameObject()));
  run(0.3);
  EXPECT_FALSE(projectilePool().isSpawned(arrow.gameObject()));
  EXPECT_TRUE(arrow.isPooled);
  EXPECT_EQ(first.hits.size(), 1u);
}

TEST_F(ArrowTest, NoColliderOfItsShooterStopsIt) {
  auto& shooter = fighter("Shooter", {0.0f, 0.0f}, Battle::GameLayers::kPlayer);
  // A second collider of the shooter (a shield, a mob's body) on a layer arrows stop at.
  engine::GameObject& shield = scene().create("Shield", &shooter.transform());
  shield.layer = layer(Battle::GameLayers::kEnemy);
  // Lies directly in the path of an arrow fired from x 0.1 at height 1. The sender id belongs to
  // the shooter's hit collider, not to this one, so comparing that id alone would let the shield
  // stop the shot.
  shield.transform().localPosition = {0.6f, 1.0f, 0.0f};
  shield.add<engine::BoxCollider>(engine::BoxShape{.size = {0.3f, 1.0f}, .isTrigger = true});
  auto& target = fighter("Target", {3.0f, 0.0f});
  Battle::Arrow& arrow = shoot(shooter, {0.1f, 1.0f}, 1.0f);
  run(0.6);
  // The target is some 2.9 units away, about 0.3 s of flight, so 0.6 s is ample.
  EXPECT_EQ(target.hits.size(), 1u);
  EXPECT_FALSE(arrow.isActive);
}

TEST_F(ArrowTest, StuckInTheGroundItStaysVisibleUntilItsLifeEnds) {
  auto& shooter = fighter("Shooter", {0.0f, 0.0f}, Battle::GameLayers::kPlayer);
  wall(2.0f);
  Battle::Arrow& arrow = shoot(shooter, {0.3f, 1.0f}, 1.0f);
  run(0.5);
  EXPECT_FALSE(arrow.isActive);
  const glm::vec3 stuckAt = arrow.transform().position();
  EXPECT_NEAR(stuckAt.x, 2.0f, 0.5f);
  // Unlike an arrow that has hit a fighter, one stuck in the ground is not hidden.
  EXPECT_TRUE(arrow.display->activeSelf());
  run(4.3);
  EXPECT_TRUE(arrow.display->activeInHierarchy());
  // Compared with the place it stuck at, to show that neither speed nor gravity moves it during
  // the 4.3 s between.
  EXPECT_NEAR(arrow.transform().position().x, stuckAt.x, 1e-4f);
  run(0.3);
  EXPECT_FALSE(projectilePool().isSpawned(arrow.gameObject()));
}

TEST_F(ArrowTest, AnArrowFiredAgainStartsFresh) {
  auto& shooter = fighter("Shooter", {0.0f, 0.0f}, Battle::GameLayers::kPlayer);
  wall(2.0f);
  Battle::Arrow& arrow = shoot(shooter, {0.3f, 1.0f}, 1.0f);
  run(0.4);
  ASSERT_FALSE(arrow.isActive);
  // A delay of zero returns it to the pool within the call, as the next check shows without a
  // frame in between.
  arrow.Deactive(0.0f);
  EXPECT_FALSE(projectilePool().isSpawned(arrow.gameObject()));
  run(0.05);
  // Fired the other way, about 0.45 s after the first shot, so that the first flight's drop falls
  // due while this one is in the air.
  Battle::Arrow& again = shoot(shooter, {0.3f, 1.0f}, -1.0f);
  EXPECT_EQ(&again, &arrow);  // the pool hands the same arrow out
  // The earlier flight ended at the wall and in the pool, so these checks make sure nothing of
  // that state is carried into the new one.
  EXPECT_TRUE(again.isActive);
  EXPECT_FALSE(again.isPooled);
  EXPECT_TRUE(again.display->activeSelf());
  EXPECT_TRUE(again.gameObject().get<engine::Collider>()->enabled());
  EXPECT_EQ(again.rb2d->type(), engine::BodyType::Dynamic);
  // The first flight's drop (due 0.5 s after it) does not reach the second one.
  run(0.2);
  // 0.65 s after the first shot but only 0.2 s into this one, so gravity must still be off.
  EXPECT_FLOAT_EQ(again.rb2d->gravityScale(), 0.0f);
  EXPECT_LT(again.transform().position().x, 0.0f);
}

}  // namespace
