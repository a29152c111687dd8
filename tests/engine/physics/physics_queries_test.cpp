/*
 * Places small scenes of box, circle and capsule colliders and checks what the world's ray and
 * overlap queries report about them. Each test adds its objects and then queries at once, without
 * stepping the simulation, so expected distances follow directly from centres and half sizes. Ray
 * tests cover the nearest hit, the yes-or-no form and the list form, while overlap tests cover
 * shape, mask, angle and buffer limits. Results from overlap queries are compared as sets of
 * object names, which leaves their order open.
 */
#include <array>
#include <cmath>
#include <limits>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/physics/layers.hpp"
#include "tests/engine/physics/physics_test_support.hpp"

namespace {

using engine::BoxCollider;
using engine::BoxShape;
using engine::CircleCollider;
using engine::CircleShape;
using engine::Collider;
using engine::kAllLayers;
using engine::Layers;
using physics_test::PhysicsTest;

class PhysicsQueriesTest : public PhysicsTest {
 protected:
  // Adds a box collider to a new object without giving it a Body, and returns the collider so a
  // test can compare its address with a hit. The size is the full width and height: a 1 x 1 box at
  // x = 3 spans 2.5 to 3.5. The object has its layer before the collider is added.
  Collider& standing(const std::string& name, glm::vec2 at, glm::vec2 size = {1.0f, 1.0f},
                     int layer = 0, bool trigger = false) {
    engine::GameObject& o = object(name, at);
    o.layer = layer;
    return o.add<BoxCollider>(BoxShape{.size = size, .isTrigger = trigger});
  }
  // Pass only the filled part of a result buffer, because every entry is dereferenced and the
  // unused ones may be null or stale. A set drops order and merges equal names, so a test must
  // give its objects distinct names.
  static std::set<std::string> names(std::span<Collider*> found) {
    std::set<std::string> out;
    for (Collider* c : found) out.insert(c->gameObject().name());
    return out;
  }
};

TEST_F(PhysicsQueriesTest, RayCastFindsTheNearestColliderWithPointNormalAndDistance) {
  // Far is created before Near, so returning the first collider created would fail.
  standing("Far", {6.0f, 0.0f});
  Collider& near = standing("Near", {3.0f, 0.0f});
  auto hit = world().rayCast({0.0f, 0.0f}, {2.0f, 0.0f}, 10.0f);  // direction need not be unit
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &near);
  // The left face of Near is at 3 - 0.5 = 2.5. The direction has length 2, yet the distance is
  // still 2.5, so it is measured in world units and not in multiples of the direction.
  EXPECT_NEAR(hit->point.x, 2.5f, 1e-4f);
  EXPECT_NEAR(hit->point.y, 0.0f, 1e-4f);
  EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);
  EXPECT_NEAR(hit->distance, 2.5f, 1e-4f);
  // A length of 2.4 ends 0.1 short of the face.
  EXPECT_FALSE(world().rayCast({0.0f, 0.0f}, {1.0f, 0.0f}, 2.4f));
}

TEST_F(PhysicsQueriesTest, RayCastWithAMaskMissesCollidersOnOtherLayers) {
  int ground = Layers::add("Ground");
  int enemy = Layers::add("Enemy");
  standing("EnemyBox", {2.0f, 0.0f}, {1.0f, 1.0f}, enemy);
  Collider& wall = standing("Wall", {5.0f, 0.0f}, {1.0f, 1.0f}, ground);
  // The enemy box is nearer but not in the mask, so the ray must pass through it and go on to the
  // wall.
  auto hit = world().rayCast({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f, Layers::maskOf({"Ground"}));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &wall);
  // This miss relies on layer 3 being neither of the two layers added above.
  EXPECT_FALSE(world().rayCast({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f, Layers::bit(3)));
  // With both layers in the mask the nearer box wins again.
  hit = world().rayCast({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f, Layers::maskOf({"Ground", "Enemy"}));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name(), "EnemyBox");
}

TEST_F(PhysicsQueriesTest, RayStartingInsideAColliderHitsItAtDistanceZero) {
  Collider& floor = standing("Floor", {0.0f, 0.0f}, {10.0f, 1.0f});
  // A foot ray starting a hair below the floor's top (a resting fighter sinks that much).
  auto hit = world().rayCast({0.0f, 0.495f}, {0.0f, -1.0f}, 0.2f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &floor);
  // The origin is 0.005 below the top at 0.5. The hit point is then the origin itself, and the
  // normal points up, against the ray.
  EXPECT_FLOAT_EQ(hit->distance, 0.0f);
  EXPECT_FLOAT_EQ(hit->normal.y, 1.0f);
  EXPECT_FLOAT_EQ(hit->point.y, 0.495f);
}

// One ray whose origin, direction or length makes it unusable.
struct BadRay {
  glm::vec2 origin;
  glm::vec2 direction;
  float distance;
};

class PhysicsQueriesBadRayTest : public PhysicsQueriesTest,
                                 public ::testing::WithParamInterface<BadRay> {};

// The box lies in the way of a ray from the origin along +x with length 10, which would hit it at
// 1.5. Each parameter set spoils just one value of that ray, so a miss can only come from the bad
// value. The three ray queries must agree on it.
TEST_P(PhysicsQueriesBadRayTest, FindsNothing) {
  standing("Box", {2.0f, 0.0f});
  const BadRay& r = GetParam();
  EXPECT_FALSE(world().rayCast(r.origin, r.direction, r.distance));
  std::array<engine::RayHit, 2> hits;
  EXPECT_EQ(world().rayCastAll(r.origin, r.direction, r.distance, kAllLayers, hits), 0);
  EXPECT_FALSE(world().rayHits(r.origin, r.direction, r.distance));
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// In order: no direction, zero length, negative length, then NaN as length, in the origin and in
// the direction.
INSTANTIATE_TEST_SUITE_P(
    Inputs, PhysicsQueriesBadRayTest,
    ::testing::Values(BadRay{{0, 0}, {0, 0}, 10.0f}, BadRay{{0, 0}, {1, 0}, 0.0f},
                      BadRay{{0, 0}, {1, 0}, -3.0f}, BadRay{{0, 0}, {1, 0}, kNaN},
                      BadRay{{kNaN, 0}, {1, 0}, 10.0f}, BadRay{{0, 0}, {kNaN, 0}, 10.0f}));

// rayHits says whether rayCast finds anything, for every way a ray can hit or miss.
TEST_F(PhysicsQueriesTest, RayHitsAgreesWithRayCast) {
  const int ground = Layers::add("Ground");
  const int enemy = Layers::add("Enemy");
  standing("Floor", {0.0f, 0.0f}, {10.0f, 1.0f}, ground);
  standing("Enemy", {3.0f, 2.0f}, {1.0f, 1.0f}, enemy);
  standing("Zone", {-3.0f, 2.0f}, {1.0f, 1.0f}, ground, true);
  struct Case {
    const char* what;
    glm::vec2 origin;
    glm::vec2 direction;
    float distance;
    engine::LayerMask mask;
    // The expected answer is written out, so both queries being wrong in the same way still fails.
    bool hits;
  };
  const engine::LayerMask groundOnly = Layers::bit(ground);
  // The floor's top is at y = 0.5. From y = 1 a length of 1 reaches it, but 0.4 stops at 0.6. From
  // y = 3 a length of 3 passes the masked-out enemy and ends at 0, below the floor's top. The
  // zone's near face is at x = -2.5, within reach of a ray from -1 to -4.
  const Case cases[] = {
      {"down onto the floor", {0.0f, 1.0f}, {0.0f, -1.0f}, 1.0f, groundOnly, true},
      {"short of the floor", {0.0f, 1.0f}, {0.0f, -1.0f}, 0.4f, groundOnly, false},
      {"starting inside the floor", {0.0f, 0.45f}, {0.0f, -1.0f}, 0.2f, groundOnly, true},
      {"through the enemy to the floor", {3.0f, 3.0f}, {0.0f, -1.0f}, 3.0f, groundOnly, true},
      {"the enemy only, masked out", {2.0f, 2.0f}, {1.0f, 0.0f}, 3.0f, groundOnly, false},
      {"the enemy, in the mask", {2.0f, 2.0f}, {1.0f, 0.0f}, 3.0f, kAllLayers, true},
      {"a trigger counts", {-1.0f, 2.0f}, {-1.0f, 0.0f}, 3.0f, groundOnly, true},
      {"nothing there", {0.0f, 5.0f}, {1.0f, 0.0f}, 3.0f, kAllLayers, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(world().rayCast(c.origin, c.direction, c.distance, c.mask).has_value(), c.hits);
    EXPECT_EQ(world().rayHits(c.origin, c.direction, c.distance, c.mask), c.hits);
  }
}

// Infinity is a valid length, unlike NaN: the hit is at 200 - 0.5 = 199.5 and must come out
// finite.
TEST_F(PhysicsQueriesTest, UnboundedRayStillHits) {
  standing("Box", {200.0f, 0.0f});
  auto hit = world().rayCast({0.0f, 0.0f}, {1.0f, 0.0f}, std::numeric_limits<float>::infinity());
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 199.5f, 1e-3f);
}

TEST_F(PhysicsQueriesTest, RayCastAllGivesEachColliderOnceNearestFirstWithinTheBuffer) {
  // Created out of order along the ray, so the sorted result can't come from creation order.
  standing("C", {6.0f, 0.0f});
  standing("A", {2.0f, 0.0f});
  standing("Start", {0.0f, 0.0f});  // the ray starts inside it
  engine::GameObject& pill = object("B", {4.0f, 0.0f});
  // The capsule is 1 wide and 3 tall, so at y = 0 the ray meets its straight left side at 4 - 0.5
  // = 3.5.
  pill.add<engine::CapsuleCollider>(engine::CapsuleShape{.size = {1.0f, 3.0f}});
  standing("Off", {4.0f, 5.0f});

  std::array<engine::RayHit, 8> hits;
  int n = world().rayCastAll({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f, kAllLayers, hits);
  ASSERT_EQ(n, 4);
  EXPECT_EQ(hits[0].collider->gameObject().name(), "Start");
  EXPECT_FLOAT_EQ(hits[0].distance, 0.0f);
  EXPECT_EQ(hits[1].collider->gameObject().name(), "A");
  EXPECT_NEAR(hits[1].distance, 1.5f, 1e-4f);
  EXPECT_EQ(hits[2].collider->gameObject().name(), "B");
  EXPECT_NEAR(hits[2].distance, 3.5f, 1e-4f);
  EXPECT_EQ(hits[3].collider->gameObject().name(), "C");

  // Four entries exist but only two are handed over. The -7 marks in the other two show any write
  // past the span.
  std::array<engine::RayHit, 4> small;
  small[2].distance = -7.0f;
  small[3].distance = -7.0f;
  n = world().rayCastAll({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f, kAllLayers, std::span(small).first(2));
  // The two nearest hits are kept, Start and A, although C was created first. The return value is
  // the number written, not the number of colliders on the ray.
  ASSERT_EQ(n, 2);
  EXPECT_EQ(small[1].collider->gameObject().name(), "A");
  EXPECT_FLOAT_EQ(small[2].distance, -7.0f);
  EXPECT_FLOAT_EQ(small[3].distance, -7.0f);
}

// The size is the full extent, so a 4 x 4 query at the origin covers -2 to 2 on both axes. The
// ball's centre is about 0.57 from the corner at (2, 2), more than its radius of 0.5, so only an
// exact shape test leaves it out. Triggers count as found.
TEST_F(PhysicsQueriesTest, OverlapBoxReturnsExactlyTheCollidersInside) {
  standing("In1", {0.0f, 0.0f});
  standing("In2", {1.5f, 1.5f});
  standing("Edge", {2.4f, 0.0f});  // reaches 0.1 into the box
  standing("Out", {3.0f, 0.0f});   // 0.5 clear of it
  engine::GameObject& ball = object("CornerBall", {2.4f, 2.4f});
  // Its bounding box overlaps the query's corner, the circle itself does not.
  ball.add<CircleCollider>(CircleShape{.radius = 0.5f});
  standing("Trigger", {-1.0f, -1.0f}, {0.5f, 0.5f}, 0, true);

  std::array<Collider*, 16> found{};
  int n = world().overlapBox({0.0f, 0.0f}, {4.0f, 4.0f}, 0.0f, kAllLayers, found);
  EXPECT_EQ(names(std::span(found).first(static_cast<std::size_t>(n))),
            (std::set<std::string>{"In1", "In2", "Edge", "Trigger"}));
}

TEST_F(PhysicsQueriesTest, OverlapNeverWritesPastTheBuffer) {
  // Centres run from 0 to 2.5, so the six boxes all lie inside each query below.
  for (int i = 0; i < 6; ++i) standing("Box" + std::to_string(i), {i * 0.5f, 0.0f});
  std::array<Collider*, 5> found;
  // A non-null mark that is only compared and must not be dereferenced. It differs from null, so
  // even a null written past the end would show.
  Collider* sentinel = reinterpret_cast<Collider*>(0x1);
  found.fill(sentinel);
  // An empty span is allowed: the query returns 0 and writes nothing.
  EXPECT_EQ(world().overlapCircle({1.25f, 0.0f}, 10.0f, kAllLayers, std::span(found).first(0)), 0);
  EXPECT_EQ(found[0], sentinel);
  int n = world().overlapBox({1.25f, 0.0f}, {10.0f, 10.0f}, 0.0f, kAllLayers,
                             std::span(found).first(3));
  EXPECT_EQ(n, 3);
  EXPECT_EQ(found[3], sentinel);
  EXPECT_EQ(found[4], sentinel);
  // Three filled slots must hold three different colliders, not one reported repeatedly.
  std::set<Collider*> distinct(found.begin(), found.begin() + 3);
  EXPECT_EQ(distinct.size(), 3u);
  n = world().overlapCircle({1.25f, 0.0f}, 10.0f, kAllLayers, found);
  EXPECT_EQ(n, 5);
  // The forms that return their own container have no buffer limit and so report all six.
  EXPECT_EQ(world().overlapBoxAll({1.25f, 0.0f}, {10.0f, 10.0f}, 0.0f, kAllLayers).size(), 6u);
  EXPECT_EQ(world().overlapCircleAll({1.25f, 0.0f}, 10.0f, kAllLayers).size(), 6u);
}

TEST_F(PhysicsQueriesTest, OverlapCircleHonoursRadiusAndMask) {
  int enemy = Layers::add("Enemy");
  standing("Near", {2.4f, 0.0f}, {1.0f, 1.0f}, enemy);  // edge at 1.9
  standing("Far", {2.7f, 0.0f}, {1.0f, 1.0f}, enemy);   // edge at 2.2
  standing("Friend", {0.0f, 1.0f}, {1.0f, 1.0f}, 0);
  std::array<Collider*, 5> found{};
  // The buffer is used again for the second query. That works because only the first n entries are
  // read each time.
  int n = world().overlapCircle({0.0f, 0.0f}, 2.0f, Layers::maskOf({"Enemy"}), found);
  EXPECT_EQ(names(std::span(found).first(static_cast<std::size_t>(n))),
            (std::set<std::string>{"Near"}));
  n = world().overlapCircle({0.0f, 0.0f}, 2.0f, kAllLayers, found);
  EXPECT_EQ(names(std::span(found).first(static_cast<std::size_t>(n))),
            (std::set<std::string>{"Near", "Friend"}));
}

// The 6 x 1 box reaches 3 along x and 0.5 along y, so it finds Right at 2.5 and misses Up. Turned
// by 90, in degrees, its long side runs along y and the answers swap.
TEST_F(PhysicsQueriesTest, TurnedQueryBoxFollowsItsAngle) {
  standing("Right", {2.5f, 0.0f}, {0.2f, 0.2f});
  standing("Up", {0.0f, 2.5f}, {0.2f, 0.2f});
  std::array<Collider*, 4> found{};
  int n = world().overlapBox({0.0f, 0.0f}, {6.0f, 1.0f}, 0.0f, kAllLayers, found);
  EXPECT_EQ(names(std::span(found).first(static_cast<std::size_t>(n))),
            (std::set<std::string>{"Right"}));
  n = world().overlapBox({0.0f, 0.0f}, {6.0f, 1.0f}, 90.0f, kAllLayers, found);
  EXPECT_EQ(names(std::span(found).first(static_cast<std::size_t>(n))),
            (std::set<std::string>{"Up"}));
}

// Disabling a collider or deactivating its object takes effect on the next query, with no step in
// between. Both ways are reversible.
TEST_F(PhysicsQueriesTest, CollidersOutOfTheWorldAreNotFound) {
  Collider& box = standing("Box", {0.0f, 0.0f});
  std::array<Collider*, 2> found{};
  EXPECT_EQ(world().overlapCircle({0.0f, 0.0f}, 1.0f, kAllLayers, found), 1);
  box.setEnabled(false);
  EXPECT_EQ(world().overlapCircle({0.0f, 0.0f}, 1.0f, kAllLayers, found), 0);
  EXPECT_FALSE(world().rayCast({-3.0f, 0.0f}, {1.0f, 0.0f}, 6.0f));
  // Enabled again first, so that the inactive object alone explains the next empty result.
  box.setEnabled(true);
  box.gameObject().setActive(false);
  EXPECT_EQ(world().overlapCircle({0.0f, 0.0f}, 1.0f, kAllLayers, found), 0);
  box.gameObject().setActive(true);
  EXPECT_EQ(world().overlapCircle({0.0f, 0.0f}, 1.0f, kAllLayers, found), 1);
}

// One call uses the buffer form and the other the container form. The two log texts differ, so the
// second check can't be met by the first message.
TEST_F(PhysicsQueriesTest, NonFiniteOverlapIsLoggedAndFindsNothing) {
  standing("Box", {0.0f, 0.0f});
  std::array<Collider*, 2> found{};
  EXPECT_EQ(world().overlapBox({kNaN, 0.0f}, {1.0f, 1.0f}, 0.0f, kAllLayers, found), 0);
  EXPECT_TRUE(engine::Log::contains("box query with a non-finite"));
  EXPECT_TRUE(world().overlapCircleAll({0.0f, 0.0f}, kNaN, kAllLayers).empty());
  EXPECT_TRUE(engine::Log::contains("circle query with a non-finite"));
}

}  // namespace
