/*
 * Checks how Body ties an object's transform to its body in the Box2D world. Before a fixed step a
 * changed transform is carried to the body, and after it the simulated position and turn are
 * written back. Velocity, mass and type are set through Body and also hold while the object is
 * inactive. Most tests set up one crate, run a known number of fixed steps of 0.02 s and compare
 * with a value worked out by hand. Ray casts show where the colliders really are, apart from what
 * the transform says.
 */
#include "engine/physics/body.hpp"

#include <cmath>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "tests/engine/physics/physics_test_support.hpp"

namespace {

using engine::Body;
using engine::BodySettings;
using engine::BodyType;
using physics_test::PhysicsTest;

class BodyTest : public PhysicsTest {};

TEST_F(BodyTest, FallingBodyLandsOnGroundAndRests) {
  ground();
  engine::GameObject& box = crate("Crate", {0.0f, 5.0f});
  run(3.0, kFixed);
  // Ground top at 0.5, half a box above it; Box2D keeps a skin of about 0.015 between them.
  EXPECT_NEAR(at(box).y, 1.0f, 0.03f);
  EXPECT_NEAR(at(box).x, 0.0f, 1e-4f);
  EXPECT_NEAR(box.get<Body>()->velocity().y, 0.0f, 0.05f);
  float restingY = at(box).y;
  // A further second at rest: the box must neither sink nor creep.
  run(1.0, kFixed);
  EXPECT_NEAR(at(box).y, restingY, 1e-3f);
}

// A gravity scale and the drop it must give. For scale 1 that is 9.81 * 0.0004 * 1275 = 5.003.
struct FallCase {
  float gravityScale;
  float expectedDrop;  // after 50 steps of 0.02 s: g * dt^2 * n (n + 1) / 2 * scale
};

class BodyFallTest : public BodyTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(BodyFallTest, FallsUnderScaledGravityOfTheFixedStep) {
  engine::GameObject& box =
      crate("Crate", {0.0f, 100.0f}, {.gravityScale = GetParam().gravityScale});
  fixedSteps(50);
  // The step updates velocity before position, hence n (n + 1) / 2 = 1275. The smooth formula g *
  // t^2 / 2 would give 4.905, well outside the tolerance.
  EXPECT_NEAR(100.0f - at(box).y, GetParam().expectedDrop, 2e-3f);
  // Fifty steps of 0.02 s are one second, so the speed is simply g times the scale.
  EXPECT_NEAR(box.get<Body>()->velocity().y, -9.81f * GetParam().gravityScale, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Scales, BodyFallTest,
                         ::testing::Values(FallCase{1.0f, 9.81f * 0.0004f * 1275.0f},
                                           FallCase{0.5f, 0.5f * 9.81f * 0.0004f * 1275.0f},
                                           FallCase{0.0f, 0.0f}));

TEST_F(BodyTest, SetVelocityIsKeptAndMovesTheObject) {
  engine::GameObject& box = crate("Crate", {0.0f, 0.0f}, {.gravityScale = 0.0f});
  Body& body = *box.get<Body>();
  body.setVelocity({3.0f, -2.0f});
  fixedSteps(10);
  EXPECT_FLOAT_EQ(body.velocity().x, 3.0f);
  EXPECT_FLOAT_EQ(body.velocity().y, -2.0f);
  // Ten steps are 0.2 s: 3 * 0.2 = 0.6 along x and -2 * 0.2 = -0.4 along y.
  EXPECT_NEAR(at(box).x, 0.6f, 1e-4f);
  EXPECT_NEAR(at(box).y, -0.4f, 1e-4f);
  EXPECT_NEAR(body.position().x, 0.6f, 1e-4f);
}

TEST_F(BodyTest, SettingsMadeBeforeTheObjectIsActiveApply) {
  // Inactive until further down, so the velocity and impulse are given before the object takes
  // part in the simulation.
  engine::GameObject& box = scene().create("Crate", nullptr, false);
  box.add<engine::BoxCollider>();
  Body& body = box.add<Body>(BodySettings{.gravityScale = 0.0f});
  body.setVelocity({2.0f, 0.0f});
  body.applyImpulse({0.0f, 1.0f});  // mass 1: +1 upwards
  EXPECT_FLOAT_EQ(body.velocity().y, 1.0f);
  box.setActive(true);
  fixedSteps(5);
  // Five steps are 0.1 s, so the velocity (2, 1) moves it by (0.2, 0.1): both settings arrived,
  // and each only once.
  EXPECT_NEAR(at(box).x, 0.2f, 1e-4f);
  EXPECT_NEAR(at(box).y, 0.1f, 1e-4f);
}

// The collider's size is part of the case because mass must come from the settings and not from
// area times density.
struct ImpulseCase {
  float mass;
  glm::vec2 colliderSize;
  glm::vec2 impulse;
  glm::vec2 expectedVelocity;
};

class BodyImpulseTest : public BodyTest, public ::testing::WithParamInterface<ImpulseCase> {};

TEST_P(BodyImpulseTest, ImpulseChangesVelocityByImpulseOverMassWhateverTheSize) {
  const ImpulseCase& c = GetParam();
  engine::GameObject& o = object("Coin", {0.0f, 0.0f});
  o.add<engine::BoxCollider>(engine::BoxShape{.size = c.colliderSize});
  Body& body = o.add<Body>(BodySettings{.gravityScale = 0.0f, .mass = c.mass});
  body.applyImpulse(c.impulse);
  EXPECT_NEAR(body.velocity().x, c.expectedVelocity.x, 1e-4f);
  EXPECT_NEAR(body.velocity().y, c.expectedVelocity.y, 1e-4f);
  fixedSteps(1);
  // Checked again after a step, so the new velocity is the world's own and not just a value Body
  // remembers.
  EXPECT_NEAR(body.velocity().x, c.expectedVelocity.x, 1e-4f);
}

// The first two rows differ only in size and expect the same velocity. The third halves its
// impulse for mass 2: (4, 20) / 2 = (2, 10).
INSTANTIATE_TEST_SUITE_P(
    Masses, BodyImpulseTest,
    ::testing::Values(ImpulseCase{1.0f, {0.2f, 0.2f}, {-4.0f, 5.0f}, {-4.0f, 5.0f}},
                      ImpulseCase{1.0f, {3.0f, 3.0f}, {-4.0f, 5.0f}, {-4.0f, 5.0f}},
                      ImpulseCase{2.0f, {1.0f, 1.0f}, {4.0f, 20.0f}, {2.0f, 10.0f}}));

TEST_F(BodyTest, NonPositiveMassIsRefusedWithALogLine) {
  engine::GameObject& box = crate("Crate", {0.0f, 0.0f}, {.gravityScale = 0.0f});
  Body& body = *box.get<Body>();
  body.setMass(0.0f);
  EXPECT_TRUE(engine::Log::contains("mass 0 for 'Crate' refused"));
  EXPECT_FLOAT_EQ(body.mass(), 1.0f);
  // Shows that the old mass is still in use: 3 / 1 = 3.
  body.applyImpulse({3.0f, 0.0f});
  EXPECT_NEAR(body.velocity().x, 3.0f, 1e-4f);
}

TEST_F(BodyTest, MovingTheTransformTeleportsTheBody) {
  ground();
  engine::GameObject& box = crate("Crate", {0.0f, 1.0f});
  // Lets the crate settle first, so it starts its new fall with almost no speed.
  run(1.0, kFixed);
  box.transform().localPosition = {10.0f, 8.0f, 0.0f};
  fixedSteps(1);
  EXPECT_NEAR(at(box).x, 10.0f, 1e-4f);
  EXPECT_LT(at(box).y, 8.0f);  // falling from there, not pulled back to the ground
  // One step from rest drops it by about 9.81 * 0.0004 = 0.004, to roughly 7.996.
  EXPECT_GT(at(box).y, 7.9f);
  auto hit = world().rayCast({10.0f, 20.0f}, {0.0f, -1.0f}, 30.0f);
  ASSERT_TRUE(hit);
  // The ray goes down through the new place, so a hit on the crate means its collider moved along
  // with the transform.
  EXPECT_EQ(&hit->collider->gameObject(), &box);
}

TEST_F(BodyTest, StaticBodyIsFrozenAndDynamicAgainFalls) {
  engine::GameObject& box = crate("Crate", {0.0f, 10.0f});
  Body& body = *box.get<Body>();
  // Gives the crate some falling speed, so that the switch to static has a velocity to clear.
  fixedSteps(5);
  body.setType(BodyType::Static);
  EXPECT_EQ(body.velocity(), glm::vec2(0.0f));
  float frozenY = at(box).y;
  fixedSteps(20);
  EXPECT_FLOAT_EQ(at(box).y, frozenY);
  body.setVelocity({5.0f, 5.0f});  // a static body has no velocity
  EXPECT_EQ(body.velocity(), glm::vec2(0.0f));
  body.setType(BodyType::Dynamic);
  fixedSteps(5);
  EXPECT_LT(at(box).y, frozenY);
  // The mass must survive the trip through static, where it plays no part; the impulse after it
  // shows that it also takes effect.
  EXPECT_FLOAT_EQ(body.mass(), 1.0f);
  body.applyImpulse({1.0f, 0.0f});
  EXPECT_NEAR(body.velocity().x, 1.0f, 1e-4f);
}

TEST_F(BodyTest, KinematicBodyIgnoresGravityAndPushesDynamicOnes) {
  engine::GameObject& pusher = crate("Pusher", {0.0f, 0.0f}, {.type = BodyType::Kinematic});
  pusher.get<Body>()->setVelocity({2.0f, 0.0f});
  engine::GameObject& box = crate("Crate", {1.5f, 0.0f}, {.gravityScale = 0.0f});
  fixedSteps(50);
  EXPECT_NEAR(at(pusher).x, 2.0f, 1e-4f);
  EXPECT_NEAR(at(pusher).y, 0.0f, 1e-6f);
  // The pusher ends at x = 2 with its right side at 2.5, so a crate half a unit wide on each side
  // must be at about 3. The margin allows for slight overlap at the contact.
  EXPECT_GT(at(box).x, 2.9f);
}

// Whether turning is locked, and whether the crate is then expected to tip over.
struct RotationCase {
  bool fixedRotation;
  bool expectTurned;
};

class BodyRotationTest : public BodyTest, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(BodyRotationTest, FrozenRotationKeepsTheObjectsTurn) {
  ground();
  engine::GameObject& box =
      crate("Crate", {0.0f, 3.0f}, {.fixedRotation = GetParam().fixedRotation});
  // Starts the crate tilted, so it lands on a corner and the ground tries to turn it. A crate that
  // landed flat would not tell the two cases apart.
  box.transform().setEulerAngles({0.0f, 0.0f, 30.0f});
  run(3.0, kFixed);
  // Which side it comes to rest on does not matter, so the free case measures the distance to the
  // nearest quarter turn: 89.6 gives -0.4 and 270.3 gives 0.3.
  float angle = box.transform().eulerAngles().z;
  if (GetParam().expectTurned) {
    // Landed on its corner and tipped over onto a side.
    EXPECT_LT(std::abs(std::remainder(angle, 90.0f)), 1.0f);
  } else {
    EXPECT_NEAR(angle, 30.0f, 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(Rotation, BodyRotationTest,
                         ::testing::Values(RotationCase{true, false}, RotationCase{false, true}));

TEST_F(BodyTest, DeactivatedObjectLeavesTheWorldAndComesBackWithItsVelocity) {
  engine::GameObject& box = crate("Crate", {0.0f, 0.0f}, {.gravityScale = 0.0f});
  Body& body = *box.get<Body>();
  body.setVelocity({1.0f, 0.0f});
  fixedSteps(10);
  box.setActive(false);
  // The crate had reached x = 0.2, so this ray would hit it if its collider were still in the
  // world.
  EXPECT_FALSE(world().rayCast({0.2f, 5.0f}, {0.0f, -1.0f}, 10.0f));
  float x = at(box).x;
  fixedSteps(10);
  EXPECT_FLOAT_EQ(at(box).x, x);
  box.transform().localPosition = {5.0f, 0.0f, 0.0f};  // moved while out of the world
  box.setActive(true);
  // No step has run since the activation: the collider is back at once, and at the new place.
  EXPECT_TRUE(world().rayCast({5.0f, 5.0f}, {0.0f, -1.0f}, 10.0f));
  fixedSteps(10);
  // Ten more steps at the old speed of 1 add 0.2 to the new x of 5.
  EXPECT_NEAR(at(box).x, 5.2f, 1e-4f);
  EXPECT_FLOAT_EQ(body.velocity().x, 1.0f);
}

TEST_F(BodyTest, DisabledBodyStopsSimulatingItsColliders) {
  engine::GameObject& box = crate("Crate", {0.0f, 5.0f});
  Body& body = *box.get<Body>();
  // Only the body is disabled; the object and its collider stay enabled, yet the collider must
  // drop out of ray casts too.
  body.setEnabled(false);
  fixedSteps(10);
  EXPECT_FLOAT_EQ(at(box).y, 5.0f);
  EXPECT_FALSE(world().rayCast({0.0f, 10.0f}, {0.0f, -1.0f}, 10.0f));
  body.setEnabled(true);
  fixedSteps(10);
  EXPECT_LT(at(box).y, 5.0f);
}

TEST_F(BodyTest, RotatingBodyWritesItsTurnToTheTransform) {
  engine::GameObject& wheel = crate("Wheel", {0.0f, 0.0f}, {.gravityScale = 0.0f});
  // The turn made after this step is then a change to a body already in the simulation, not part
  // of its starting pose.
  fixedSteps(1);
  wheel.transform().setEulerAngles({0.0f, 0.0f, 45.0f});
  fixedSteps(3);
  EXPECT_NEAR(wheel.transform().eulerAngles().z, 45.0f, 1e-3f);
  // The collider turned with it: a diamond reaches sqrt(0.5) above the centre.
  auto hit = world().rayCast({0.0f, 5.0f}, {0.0f, -1.0f}, 10.0f);
  ASSERT_TRUE(hit);
  // About 0.707; an unturned box would be hit at 0.5.
  EXPECT_NEAR(hit->point.y, std::sqrt(0.5f), 0.02f);
}

}  // namespace

namespace {

TEST_F(BodyTest, ABodyUnderAMovingParentStaysWhereTheWorldHasIt) {
  // A coin under the chest that spilled it: the chest moving (here by code, and falling by
  // its own body) does not carry the coin along.
  for (const bool parentHasBody : {false, true}) {
    SCOPED_TRACE(parentHasBody);
    engine::GameObject& chest = object("Chest", {0.0f, 10.0f});
    // With its own body the chest is moved by the physics write-back as well as by the code below,
    // and neither may drag the coin.
    if (parentHasBody) chest.add<Body>(BodySettings{.gravityScale = 1.0f});
    engine::GameObject& coin = object("Coin", {0.0f, 0.0f}, &chest.transform());
    coin.add<engine::BoxCollider>();
    // Without gravity the coin's path is known: 1 unit per second along x and nothing along y.
    coin.add<Body>(BodySettings{.gravityScale = 0.0f}).setVelocity({1.0f, 0.0f});
    fixedSteps(5);
    const glm::vec2 before = at(coin);
    // Shifts the coin's world position through the hierarchy. That must not be taken for a move of
    // the coin itself, which would teleport its body.
    chest.transform().localPosition += glm::vec3(8.0f, 3.0f, 0.0f);
    fixedSteps(5);
    // Five steps at speed 1 add 0.1; a coin carried along would be 8 further on.
    EXPECT_NEAR(at(coin).x, before.x + 0.1f, 1e-3f);
    EXPECT_NEAR(at(coin).y, before.y, 1e-3f);
    // Moving the coin itself still teleports it.
    coin.transform().setPosition({-5.0f, 2.0f, 0.0f});
    fixedSteps(1);
    // The teleport keeps the velocity, so one step adds 1 * 0.02.
    EXPECT_NEAR(at(coin).x, -5.0f + 0.02f, 1e-3f);
    // The coin goes with its parent. The step after this frees both, so the second round starts
    // without them.
    scene().destroy(chest);
    fixedSteps(1);
  }
}

}  // namespace
