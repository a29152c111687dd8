/*
 * Checks the table of layer names and the matrix of which layers collide, first through direct
 * calls and then by letting a crate fall on the ground. The table is static state shared by
 * whatever runs in one engine, and starting an engine resets it. The tests depend on that reset:
 * they expect the first added layer to get index 1, after "Default" at 0.
 */
#include "engine/physics/layers.hpp"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "tests/engine/physics/physics_test_support.hpp"

namespace {

using engine::Layers;
using physics_test::PhysicsTest;

class LayersTest : public PhysicsTest {};

TEST_F(LayersTest, NamesAndIndicesGoBothWays) {
  EXPECT_EQ(Layers::indexOf("Default"), 0);
  int ground = Layers::add("Ground");
  int enemy = Layers::add("Enemy");
  EXPECT_EQ(ground, 1);
  EXPECT_EQ(enemy, 2);
  // Adding a known name returns its index and takes no new slot.
  EXPECT_EQ(Layers::add("Ground"), ground);
  EXPECT_EQ(Layers::indexOf("Enemy"), enemy);
  EXPECT_EQ(Layers::nameOf(enemy), "Enemy");
  EXPECT_EQ(Layers::nameOf(31), "");
  EXPECT_EQ(Layers::nameOf(-1), "");
  EXPECT_EQ(Layers::indexOf("Nobody"), -1);
  // Layers 1 and 2 give bits 0b010 and 0b100, together 0b110. An unknown name adds no bit and is
  // logged, and the rest of the mask still counts.
  EXPECT_EQ(Layers::maskOf({"Ground", "Enemy"}), 0b110u);
  EXPECT_EQ(Layers::maskOf({"Ground", "Nobody"}), 0b010u);
  EXPECT_TRUE(engine::Log::contains("unknown layer \"Nobody\""));
  EXPECT_TRUE(Layers::contains(0b110u, enemy));
  EXPECT_FALSE(Layers::contains(0b110u, 0));
  // Index 32 is refused even with a full mask. Shifting a 32-bit value by 32 is undefined in C++,
  // so the range has to be checked first.
  EXPECT_FALSE(Layers::contains(engine::kAllLayers, 32));
}

TEST_F(LayersTest, ThirtyTwoAtMost) {
  // "Default" already holds index 0, so the loop fills 1 to 31 and leaves no slot.
  for (int i = 1; i < Layers::kCount; ++i) EXPECT_EQ(Layers::add("L" + std::to_string(i)), i);
  EXPECT_EQ(Layers::add("OneTooMany"), -1);
  EXPECT_TRUE(engine::Log::contains("no free layer left for \"OneTooMany\""));
  EXPECT_EQ(Layers::add(""), -1);
}

TEST_F(LayersTest, TableStartsOverWithEachEngine) {
  Layers::add("Ground");
  Layers::setCollides(0, 1, false);
  restartEngine();
  EXPECT_EQ(Layers::indexOf("Ground"), -1);
  EXPECT_TRUE(Layers::collides(0, 1));
}

// A pair has no order: setting (3, 5) also sets (5, 3). A pair with an index out of range is
// logged when set and reads as not colliding.
TEST_F(LayersTest, MatrixIsSymmetricAndRejectsBadIndices) {
  Layers::setCollides(3, 5, false);
  EXPECT_FALSE(Layers::collides(5, 3));
  EXPECT_TRUE(Layers::collides(3, 3));
  Layers::setCollides(5, 3, true);
  EXPECT_TRUE(Layers::collides(3, 5));
  Layers::setCollides(3, 32, false);
  EXPECT_TRUE(engine::Log::contains("layer pair (3, 32)"));
  EXPECT_FALSE(Layers::collides(-1, 3));
}

struct PassCase {
  bool collide;
  bool expectResting;
};

class LayersPassTest : public LayersTest, public ::testing::WithParamInterface<PassCase> {};

// The layers are assigned after the ground and the crate were made, so the physics must take up a
// layer set later on.
TEST_P(LayersPassTest, BodiesOfLayersThatDoNotCollidePassThrough) {
  int groundLayer = Layers::add("Ground");
  int playerLayer = Layers::add("Player");
  Layers::setCollides(groundLayer, playerLayer, GetParam().collide);
  ground().layer = groundLayer;
  engine::GameObject& player = crate("Player", {0.0f, 3.0f});
  player.layer = playerLayer;
  run(2.0, kFixed);
  if (GetParam().expectResting) {
    EXPECT_NEAR(at(player).y, 1.0f, 0.03f);
  } else {
    EXPECT_LT(at(player).y, -5.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Pairs, LayersPassTest,
                         ::testing::Values(PassCase{true, true}, PassCase{false, false}));

// Both ways of ending a contact are tried while the crate rests on the ground, where the pair
// already exists and must be dropped, not just kept from forming.
TEST_F(LayersTest, ChangesWhileTouchingApplyAtTheNextStep) {
  int groundLayer = Layers::add("Ground");
  int playerLayer = Layers::add("Player");
  int ghostLayer = Layers::add("Ghost");
  Layers::setCollides(groundLayer, ghostLayer, false);
  ground().layer = groundLayer;
  engine::GameObject& player = crate("Player", {0.0f, 1.0f});
  player.layer = playerLayer;
  run(1.0, kFixed);
  ASSERT_NEAR(at(player).y, 1.0f, 0.03f);

  player.layer = ghostLayer;  // the object changes layer: it drops through
  run(1.0, kFixed);
  EXPECT_LT(at(player).y, -1.0f);

  // The colliding layer comes back before the crate is lifted, so that it lands again and the
  // second change also starts from a resting contact.
  player.layer = playerLayer;
  player.setLocalPosition({0.0f, 3.0f, 0.0f});
  run(1.5, kFixed);
  ASSERT_NEAR(at(player).y, 1.0f, 0.03f);
  Layers::setCollides(groundLayer, playerLayer, false);  // the table changes: it drops too
  run(1.0, kFixed);
  EXPECT_LT(at(player).y, -1.0f);
}

}  // namespace
