/*
 * Checks that a collider stays where its object's transforms and body put it, and that it reports
 * the right shape, ids and layer. The tests build small object trees, change a transform, parent
 * or body, advance the fixed step, and then ask the world through probes, rays and overlaps, so
 * they see what the physics holds and not just what the transform says. Transform edits are
 * followed at a fixed step, which is why a step comes between an edit and its check. Setters and
 * newly added colliders are queried with no step between. The expected positions imply a fixed
 * step of 0.02 s: ten steps at speed 1 move a body 0.2.
 */
#include "engine/physics/collider.hpp"

#include <array>
#include <cmath>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/circle_collider.hpp"
#include "tests/engine/physics/physics_test_support.hpp"

namespace {

using engine::Body;
using engine::BoxCollider;
using engine::BoxShape;
using engine::Collider;
using engine::kAllLayers;
using physics_test::ContactLog;
using physics_test::PhysicsTest;

class ColliderTest : public PhysicsTest {
 protected:
  // What a thin vertical probe through x finds (colliders, not their objects).
  Collider* probe(float x, float y = 0.0f) {
    std::array<Collider*, 1> found{};
    // The buffer has room for one pointer, so where several colliders overlap, a probe names just
    // one of them. Tests that compare the result with a given collider keep other colliders away
    // from the probed spot.
    int n = world().overlapBox({x, y}, {0.05f, 0.05f}, 0.0f, kAllLayers, found);
    return n ? found[0] : nullptr;
  }
};

TEST_F(ColliderTest, InstanceIdsAreNegativeAndUnique) {
  Collider& a = object("A", {0, 0}).add<BoxCollider>();
  Collider& b = object("B", {0, 0}).add<BoxCollider>();
  EXPECT_LT(a.instanceId(), 0);
  EXPECT_LT(b.instanceId(), 0);
  EXPECT_NE(a.instanceId(), b.instanceId());
  // A collider and the object it sits on must not share an id either, or a lookup by id could
  // confuse the two.
  EXPECT_NE(a.instanceId(), a.gameObject().instanceId());
}

// The hit box has no body of its own, so it belongs to the one on its parent. After ten steps the
// parent is at 0.2 and the box, 2 away, is centred on 2.2 and spans 1.95 to 2.45.
TEST_F(ColliderTest, ColliderOnAChildMovesWithTheParentsBody) {
  engine::GameObject& fighter = object("Fighter", {0.0f, 0.0f});
  Body& body = fighter.add<Body>(engine::BodySettings{.gravityScale = 0.0f});
  engine::GameObject& hitBox = object("HitBox", {2.0f, 0.0f}, &fighter.transform());
  Collider& collider = hitBox.add<BoxCollider>(BoxShape{.size = {0.5f, 0.5f}});
  EXPECT_EQ(collider.body(), &body);
  ASSERT_EQ(body.colliders().size(), 1u);
  EXPECT_EQ(body.colliders()[0], &collider);

  body.setVelocity({1.0f, 0.0f});
  fixedSteps(10);
  EXPECT_NEAR(at(hitBox).x, 2.2f, 1e-4f);
  EXPECT_EQ(probe(2.2f), &collider);
  EXPECT_EQ(probe(2.0f - 0.3f), nullptr);
  auto hit = world().rayCast({2.2f, 5.0f}, {0.0f, -1.0f}, 10.0f);
  ASSERT_TRUE(hit);
  // A hit names the object that carries the collider, while the body is reached through the
  // collider and may sit on another object.
  EXPECT_EQ(&hit->collider->gameObject(), &hitBox);
  EXPECT_EQ(hit->collider->body(), &body);
}

struct PlacementCase {
  const char* what;
  glm::vec3 parentScale;
  glm::vec3 childPosition;
  float expectedX;  // where the child's collider ends up, parent at the origin
};

// Deriving from ColliderTest keeps probe() and the world helpers, and the parameter interface adds
// GetParam(), so one test body serves the whole table of placements.
class ColliderPlacementTest : public ColliderTest,
                              public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(ColliderPlacementTest, FollowsTheTransformsBetweenItAndItsBody) {
  const PlacementCase& c = GetParam();
  engine::GameObject& fighter = object("Fighter", {0.0f, 0.0f});
  fighter.add<Body>(engine::BodySettings{.gravityScale = 0.0f});
  engine::GameObject& hitBox = object("HitBox", {1.0f, 0.0f}, &fighter.transform());
  Collider& collider = hitBox.add<BoxCollider>(BoxShape{.size = {0.5f, 0.5f}});
  fixedSteps(1);
  // Proves that the collider was built at its first place, so the checks below show it being moved
  // there from x = 1, not merely created in the right spot.
  ASSERT_EQ(probe(1.0f), &collider);

  fighter.transform().localScale = c.parentScale;
  hitBox.transform().localPosition = c.childPosition;
  fixedSteps(1);
  EXPECT_EQ(probe(c.expectedX), &collider) << c.what;
  // The box must also be gone from x = 1 unless it still belongs there. 0.25 is half its width: an
  // expected x of 1 gives distance 0 and a hit, while -1 gives 2 and none. With the parent scaled
  // by 2 the box is 1 wide and spans 1.5 to 2.5, still clear of 1.
  EXPECT_EQ(probe(1.0f) == &collider, std::abs(c.expectedX - 1.0f) < 0.25f) << c.what;
  engine::Bounds b = collider.bounds();
  EXPECT_NEAR(b.center.x, c.expectedX, 1e-4f) << c.what;
}

// The expected x is the parent's x scale times the child's x, since the parent is at the origin:
// -1 * 1 = -1, 1 * -1 = -1, 2 * 1 = 2 and 1 * 1 = 1. The first two end in the same place by
// different routes, one through a negative scale.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColliderPlacementTest,
    ::testing::Values(PlacementCase{"mirrored parent", {-1, 1, 1}, {1, 0, 0}, -1.0f},
                      PlacementCase{"child moved", {1, 1, 1}, {-1, 0, 0}, -1.0f},
                      PlacementCase{"parent scaled", {2, 2, 1}, {1, 0, 0}, 2.0f},
                      PlacementCase{"unchanged", {1, 1, 1}, {1, 0, 0}, 1.0f}));

// A fighter's hit box sits two objects below its body (the body, the core, the box): a change
// of any transform in between, or of the scale above the body, is followed at the next step,
// kept while nothing moves, and undone.
TEST_F(ColliderTest, FollowsEveryTransformBetweenItAndItsBodyAcrossStillSteps) {
  struct Case {
    const char* what;
    // The lambdas below capture nothing, so they convert to a plain function pointer. What they
    // change must therefore come in as arguments.
    void (*change)(engine::Transform& rig, engine::Transform& core, engine::Transform& box);
    glm::vec2 expected;
  };
  const Case cases[] = {
      {"core moved",
       [](engine::Transform&, engine::Transform& core, engine::Transform&) {
         core.localPosition = {0.0f, 2.0f, 0.0f};
       },
       {1.0f, 2.0f}},
      {"core turned",
       [](engine::Transform&, engine::Transform& core, engine::Transform&) {
         // A quarter turn about z carries the box from (1, 0) to (0, 1), though its own local
         // position stays as it was.
         core.localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 0.0f, 1.0f));
       },
       {0.0f, 1.0f}},
      {"core scaled",
       [](engine::Transform&, engine::Transform& core, engine::Transform&) {
         // Scaling the core moves the box as well as stretching it: its centre goes to 3 * 1 = 3
         // and its width to 1.5, so it spans 2.25 to 3.75.
         core.localScale = {3.0f, 1.0f, 1.0f};
       },
       {3.0f, 0.0f}},
      {"box moved",
       [](engine::Transform&, engine::Transform&, engine::Transform& box) {
         box.localPosition = {-1.0f, 0.0f, 0.0f};
       },
       {-1.0f, 0.0f}},
      {"scaled above the body",
       [](engine::Transform& rig, engine::Transform&, engine::Transform&) {
         rig.localScale = {2.0f, 2.0f, 1.0f};
       },
       {2.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::GameObject& rig = object("Rig", {0.0f, 0.0f});
    engine::GameObject& fighter = object("Fighter", {0.0f, 0.0f}, &rig.transform());
    fighter.add<Body>(engine::BodySettings{.gravityScale = 0.0f});
    engine::GameObject& core = object("Core", {0.0f, 0.0f}, &fighter.transform());
    engine::GameObject& box = object("HitBox", {1.0f, 0.0f}, &core.transform());
    Collider& collider = box.add<BoxCollider>(BoxShape{.size = {0.5f, 0.5f}});
    fixedSteps(3);
    ASSERT_EQ(probe(1.0f), &collider);

    c.change(rig.transform(), core.transform(), box.transform());
    // The first pass picks up the change. In the other two nothing moves, which would expose a
    // collider that slips back to its old place or is shifted a second time.
    for (int i = 0; i < 3; ++i) {
      fixedSteps(1);
      EXPECT_EQ(probe(c.expected.x, c.expected.y), &collider) << "step " << i;
      EXPECT_EQ(probe(1.0f), nullptr) << "step " << i;
    }

    // Resets what any of the cases may have changed, so the same lines undo whichever one ran. The
    // quaternion takes w first, so 1, 0, 0, 0 is no rotation.
    rig.transform().localScale = glm::vec3(1.0f);
    core.transform().localPosition = glm::vec3(0.0f);
    core.transform().localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    core.transform().localScale = glm::vec3(1.0f);
    box.transform().localPosition = {1.0f, 0.0f, 0.0f};
    fixedSteps(1);
    EXPECT_EQ(probe(1.0f), &collider);
    EXPECT_EQ(probe(c.expected.x, c.expected.y), nullptr);
    // Destroying the root takes its children along, and the step lets that happen before the next
    // case builds at the same positions. A leftover box at x = 1 would answer that case's probes.
    scene().destroy(rig);
    fixedSteps(1);
  }
}

TEST_F(ColliderTest, MirroringAFighterInsideATriggerIsNoNewContact) {
  engine::GameObject& zone = object("Zone", {0.0f, 0.0f});
  zone.add<BoxCollider>(BoxShape{.size = {6.0f, 6.0f}, .isTrigger = true});
  ContactLog& log = zone.add<ContactLog>();
  engine::GameObject& fighter = object("Fighter", {0.0f, 0.0f});
  fighter.add<Body>(engine::BodySettings{.gravityScale = 0.0f});
  engine::GameObject& hitBox = object("HitBox", {1.0f, 0.0f}, &fighter.transform());
  hitBox.add<BoxCollider>(BoxShape{.size = {0.5f, 0.5f}});
  fixedSteps(2);
  for (int flip = 0; flip < 6; ++flip) {
    // Each flip throws the box from x = 1 to -1 or back. The zone reaches from -3 to 3, so both
    // places lie inside it, and a flip handled as removal and re-adding would show up as extra
    // enters and exits.
    fighter.transform().localScale.x *= -1.0f;
    fixedSteps(1);
  }
  EXPECT_EQ(log.count("trigger-enter:HitBox"), 1);
  EXPECT_EQ(log.count("trigger-exit:HitBox"), 0);
}

TEST_F(ColliderTest, ColliderAddedBeforeItsBodyJoinsIt) {
  ground();
  engine::GameObject& box = object("Crate", {0.0f, 4.0f});
  Collider& collider = box.add<BoxCollider>();
  EXPECT_EQ(collider.body(), nullptr);  // a static collider until a body comes
  engine::GameObject& child = object("Foot", {0.0f, -0.25f}, &box.transform());
  Collider& foot = child.add<BoxCollider>(BoxShape{.size = {0.5f, 0.5f}});
  // Adding the body takes over the collider already on this object and the one on its child. Both
  // are checked before any step runs.
  Body& body = box.add<Body>();
  EXPECT_EQ(collider.body(), &body);
  EXPECT_EQ(foot.body(), &body);
  run(3.0, kFixed);
  // The foot's lower edge is 0.25 + 0.25 = 0.5 below the crate's origin, so it does not change the
  // height at which the crate rests.
  EXPECT_NEAR(at(box).y, 1.0f, 0.03f);
}

TEST_F(ColliderTest, DestroyedBodyLeavesItsCollidersStandingAlone) {
  engine::GameObject& box = crate("Crate", {0.0f, 4.0f});
  Collider& collider = *box.get<BoxCollider>();
  fixedSteps(5);
  // Read in mid-fall, before the body is destroyed. The later comparison thus also covers the step
  // in which the component goes: the box may not fall any further even then.
  float y = at(box).y;
  scene().destroy(*box.get<Body>());
  fixedSteps(1);  // the component goes at the end of that frame
  EXPECT_EQ(collider.body(), nullptr);
  EXPECT_TRUE(collider.isInWorld());
  fixedSteps(10);
  EXPECT_FLOAT_EQ(at(box).y, y);
  EXPECT_EQ(probe(0.0f, y), &collider);
}

TEST_F(ColliderTest, StandaloneColliderMovedByCodeIsFoundWhereItWent) {
  engine::GameObject& saw = object("Saw", {0.0f, 0.0f});
  Collider& collider = saw.add<engine::CircleCollider>(engine::CircleShape{.radius = 0.5f});
  // There is no body here to carry the collider, so the step has to notice the changed transform
  // by itself.
  saw.transform().localPosition = {5.0f, 0.0f, 0.0f};
  fixedSteps(1);
  EXPECT_EQ(probe(5.0f), &collider);
  EXPECT_EQ(probe(0.0f), nullptr);
}

TEST_F(ColliderTest, ReparentedColliderJoinsItsNewBody) {
  engine::GameObject& mover = object("Mover", {0.0f, 0.0f});
  Body& body = mover.add<Body>(engine::BodySettings{.gravityScale = 0.0f});
  body.setVelocity({1.0f, 0.0f});
  engine::GameObject& loose = object("Loose", {3.0f, 0.0f});
  Collider& collider = loose.add<BoxCollider>(BoxShape{.size = {0.5f, 0.5f}});
  EXPECT_EQ(collider.body(), nullptr);

  loose.transform().setParent(&mover.transform());
  fixedSteps(10);
  EXPECT_EQ(collider.body(), &body);
  // The mover was at the origin when the box was attached, so the box keeps its distance of 3 and
  // reaches 3 + 0.2 = 3.2.
  EXPECT_EQ(probe(3.2f), &collider);

  loose.transform().setParent(nullptr);  // off the body again: it stands where it was left
  // The mover travels on to 0.4 meanwhile. A box still following it would be at 3.4, which the
  // position check below rules out.
  fixedSteps(10);
  EXPECT_EQ(collider.body(), nullptr);
  EXPECT_NEAR(at(loose).x, 3.2f, 1e-3f);
  EXPECT_EQ(probe(3.2f), &collider);
}

// No step runs between a setter and its probe. A width of 3 spans -1.5 to 1.5 and covers 1.2; the
// offset of -1 then shifts that to -2.5 to 0.5, which drops 1.2 and takes in -2.2.
TEST_F(ColliderTest, SettersReshapeAtOnce) {
  engine::GameObject& o = object("Box", {0.0f, 0.0f});
  BoxCollider& box = o.add<BoxCollider>();
  EXPECT_EQ(probe(1.2f), nullptr);
  box.setSize({3.0f, 1.0f});
  EXPECT_EQ(probe(1.2f), &box);
  box.setOffset({-1.0f, 0.0f});
  EXPECT_EQ(probe(1.2f), nullptr);
  EXPECT_EQ(probe(-2.2f), &box);
  EXPECT_NEAR(box.bounds().center.x, -1.0f, 1e-5f);
  EXPECT_NEAR(box.bounds().size.x, 3.0f, 1e-5f);
}

// Bounds stay parallel to the axes, so a 2 x 2 box turned by 45 degrees needs its full diagonal, 2
// * sqrt(2), about 2.83. A point inside the shape is its own closest point; one straight above
// maps to the corner at 2 + 1.41 = 3.41.
TEST_F(ColliderTest, BoundsAndClosestPointOfATurnedBox) {
  engine::GameObject& o = object("Diamond", {1.0f, 2.0f});
  o.transform().setEulerAngles({0.0f, 0.0f, 45.0f});
  Collider& c = o.add<BoxCollider>(BoxShape{.size = {2.0f, 2.0f}});
  engine::Bounds b = c.bounds();
  EXPECT_NEAR(b.center.x, 1.0f, 1e-4f);
  EXPECT_NEAR(b.center.y, 2.0f, 1e-4f);
  EXPECT_NEAR(b.size.x, 2.0f * std::sqrt(2.0f), 1e-4f);
  EXPECT_NEAR(b.max().y, 2.0f + std::sqrt(2.0f), 1e-4f);
  glm::vec2 inside = c.closestPoint({1.2f, 2.1f});
  EXPECT_FLOAT_EQ(inside.x, 1.2f);
  EXPECT_FLOAT_EQ(inside.y, 2.1f);
  glm::vec2 top = c.closestPoint({1.0f, 10.0f});  // the upper corner
  EXPECT_NEAR(top.x, 1.0f, 1e-4f);
  EXPECT_NEAR(top.y, 2.0f + std::sqrt(2.0f), 1e-4f);
}

// The offset moves the centre to (2, 0), so the closest point to (2, 5) is one radius above it, at
// (2, 1). The offset does not widen the bounds.
TEST_F(ColliderTest, ClosestPointOfACircle) {
  engine::GameObject& o = object("Ball", {0.0f, 0.0f});
  Collider& c =
      o.add<engine::CircleCollider>(engine::CircleShape{.radius = 1.0f, .offset = {2, 0}});
  glm::vec2 p = c.closestPoint({2.0f, 5.0f});
  EXPECT_NEAR(p.x, 2.0f, 1e-5f);
  EXPECT_NEAR(p.y, 1.0f, 1e-5f);
  EXPECT_EQ(c.bounds().size, glm::vec2(2.0f));
}

// With a size of 1 x 3 the end circles have radius 0.5 and centres at y = 1 and -1, so the top is
// at 1.5 and the sides are at 0.5.
TEST_F(ColliderTest, CapsuleIsOneColliderMadeOfRoundEndsAndABox) {
  engine::GameObject& o = object("Pill", {0.0f, 0.0f});
  Collider& pill = o.add<engine::CapsuleCollider>(engine::CapsuleShape{.size = {1.0f, 3.0f}});
  auto top = world().rayCast({0.0f, 5.0f}, {0.0f, -1.0f}, 10.0f);
  ASSERT_TRUE(top);
  EXPECT_NEAR(top->point.y, 1.5f, 1e-3f);
  auto side = world().rayCast({5.0f, 0.0f}, {-1.0f, 0.0f}, 10.0f);
  ASSERT_TRUE(side);
  EXPECT_NEAR(side->point.x, 0.5f, 0.011f);  // the box side carries Box2D's 0.01 skin
  // The rounded corner: at x = 0.45 the end circle (centre y 1) reaches only y ~ 1.22.
  auto corner = world().rayCast({0.45f, 5.0f}, {0.0f, -1.0f}, 10.0f);
  ASSERT_TRUE(corner);
  EXPECT_NEAR(corner->point.y, 1.0f + std::sqrt(0.25f - 0.45f * 0.45f), 1e-3f);
  EXPECT_EQ(pill.bounds().size, glm::vec2(1.0f, 3.0f));
  // Several pieces lie in this circle, but the result lists the collider once.
  EXPECT_EQ(world().overlapCircleAll({0.0f, 0.0f}, 5.0f, kAllLayers).size(), 1u);
}

// A scale of 0 leaves the box without width, yet it must still exist in the world. The probe at
// 0.3 shows that it did not fall back to its unscaled width, and the one at y = 0.4 that its
// height is kept.
TEST_F(ColliderTest, ZeroSizeBoxStaysTinyInsteadOfBreaking) {
  engine::GameObject& o = object("Flat", {0.0f, 0.0f});
  o.transform().localScale = {0.0f, 1.0f, 1.0f};
  Collider& c = o.add<BoxCollider>();
  EXPECT_TRUE(c.isInWorld());
  EXPECT_EQ(probe(0.3f), nullptr);
  EXPECT_EQ(probe(0.0f, 0.4f), &c);
}

TEST_F(ColliderTest, LayerOutsideTheRangeIsLoggedAndCountsAsDefault) {
  engine::GameObject& o = object("Odd", {0.0f, 0.0f});
  o.layer = 40;
  Collider& c = o.add<BoxCollider>();
  EXPECT_EQ(c.layer(), 0);
  EXPECT_TRUE(engine::Log::contains("'Odd' is on layer 40"));
  // The mask holds only layer 0, so a hit means the world's own filtering uses the fallback too,
  // not just layer().
  EXPECT_TRUE(world().rayCast({-3.0f, 0.0f}, {1.0f, 0.0f}, 5.0f, engine::Layers::bit(0)));
}

}  // namespace
