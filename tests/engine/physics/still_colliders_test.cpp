// The rays through a world whose standalone colliders stand still in a tree of their own while
// bodies move among them: each ray finds what it found walking one tree, whatever joined or
// left the still ones.
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/layers.hpp"
#include "engine/physics/still_colliders.hpp"
#include "tests/engine/physics/physics_test_support.hpp"

namespace {

using engine::BoxCollider;
using engine::BoxShape;
using engine::Collider;
using engine::Layers;
using engine::StillColliders;
using physics_test::PhysicsTest;

class StillCollidersTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    ground = Layers::add("Ground");
    fighter = Layers::add("Fighter");
  }

  Collider& standing(const std::string& name, glm::vec2 at, int layer) {
    engine::GameObject& o = object(name, at);
    o.layer = layer;
    return o.add<BoxCollider>(BoxShape{.size = {1.0f, 1.0f}});
  }
  // A dynamic body without gravity, so that it stays where it is put.
  Collider& moving(const std::string& name, glm::vec2 at, int layer) {
    engine::GameObject& o = object(name, at);
    o.layer = layer;
    o.add<engine::Body>(engine::BodySettings{.gravityScale = 0.0f});
    return o.add<BoxCollider>(BoxShape{.size = {1.0f, 1.0f}});
  }
  const Collider* firstHit(engine::LayerMask mask, glm::vec2 from = {0.0f, 0.0f}) {
    auto hit = world().rayCast(from, {1.0f, 0.0f}, 20.0f, mask);
    return hit ? hit->collider : nullptr;
  }

  int ground = 0;
  int fighter = 0;
};

TEST_F(StillCollidersTest, AStandaloneColliderIsStillUntilItMovesAndAgainOnceItStands) {
  Collider& wall = standing("Wall", {5.0f, 0.0f}, ground);
  fixedSteps(1);
  EXPECT_TRUE(wall.isStill());
  EXPECT_EQ(firstHit(Layers::bit(ground)), &wall);

  // Moved: out of the still tree, and found where it went.
  wall.gameObject().setPosition({8.0f, 0.0f, 0.0f});
  fixedSteps(1);
  EXPECT_FALSE(wall.isStill());
  auto hit = world().rayCast({0.0f, 0.0f}, {1.0f, 0.0f}, 20.0f, Layers::bit(ground));
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 7.5f, 1e-4f);

  fixedSteps(StillColliders::kStillSteps);
  EXPECT_TRUE(wall.isStill());
  hit = world().rayCast({0.0f, 0.0f}, {1.0f, 0.0f}, 20.0f, Layers::bit(ground));
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 7.5f, 1e-4f);

  // Switched off and on: out of the world, then still where it stands.
  wall.setEnabled(false);
  EXPECT_EQ(firstHit(Layers::bit(ground)), nullptr);
  wall.setEnabled(true);
  EXPECT_TRUE(wall.isStill());
  EXPECT_EQ(firstHit(Layers::bit(ground)), &wall);
}

// The nearest hit over still and moving colliders alike, on one layer or across two, in front
// of or behind each other.
TEST_F(StillCollidersTest, ARayFindsTheNearestWhetherItStandsStillOrMoves) {
  Collider& wall = standing("Wall", {6.0f, 0.0f}, ground);
  Collider& crate = moving("Crate", {3.0f, 0.0f}, ground);
  Collider& body = moving("Fighter", {4.5f, 0.0f}, fighter);
  fixedSteps(1);
  ASSERT_TRUE(wall.isStill());
  ASSERT_FALSE(crate.isStill());
  struct Case {
    const char* name;
    glm::vec2 from;
    engine::LayerMask mask;
    const Collider* expected;
  };
  const Case cases[] = {
      {"a moving one in front of a still one", {0.0f, 0.0f}, Layers::bit(ground), &crate},
      {"past the moving one", {4.0f, 0.0f}, Layers::bit(ground), &wall},
      {"another layer's in front", {3.6f, 0.0f}, Layers::bit(ground) | Layers::bit(fighter), &body},
      {"another layer's left out", {3.6f, 0.0f}, Layers::bit(ground), &wall},
      {"only the moving layer", {0.0f, 0.0f}, Layers::bit(fighter), &body},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(firstHit(c.mask, c.from), c.expected);
    EXPECT_EQ(world().rayHits(c.from, {1.0f, 0.0f}, 20.0f, c.mask), c.expected != nullptr);
  }

  std::array<engine::RayHit, 4> all;
  const int found = world().rayCastAll({0.0f, 0.0f}, {1.0f, 0.0f}, 20.0f,
                                       Layers::bit(ground) | Layers::bit(fighter), all);
  ASSERT_EQ(found, 3);
  EXPECT_EQ(all[0].collider, &crate);
  EXPECT_EQ(all[1].collider, &body);
  EXPECT_EQ(all[2].collider, &wall);
}

// A layer whose moving colliders all left (or moved onto another layer) is walked in the still
// tree alone, and one that gains a moving collider is walked in the world's too.
TEST_F(StillCollidersTest, TheLayersOfMovingCollidersFollowTheirChanges) {
  Collider& wall = standing("Wall", {6.0f, 0.0f}, ground);
  Collider& crate = moving("Crate", {3.0f, 0.0f}, fighter);
  fixedSteps(1);
  EXPECT_EQ(firstHit(Layers::bit(ground)), &wall);

  crate.gameObject().layer = ground;
  fixedSteps(1);
  EXPECT_EQ(firstHit(Layers::bit(ground)), &crate);
  EXPECT_EQ(firstHit(Layers::bit(fighter)), nullptr);

  crate.setEnabled(false);
  EXPECT_EQ(firstHit(Layers::bit(ground)), &wall);
  crate.setEnabled(true);
  EXPECT_EQ(firstHit(Layers::bit(ground)), &crate);
}

}  // namespace
