/*
 * Checks how Arena turns a JSON level file into scene objects. Each test writes its level text
 * into a scratch assets folder, points Resources at it and inspects the root, its child pieces and
 * the spawn point that Build returns.
 */
#include "match/flow/arena.hpp"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/assets/resources.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/layers.hpp"
#include "game/common/game_layers.hpp"
#include "tests/support/engine_test.hpp"

namespace {

class ArenaTest : public testing_support::EngineTest {
 protected:
  // A level file in a scratch assets folder.
  std::string level(const std::string& text) {
    // The assets folder is redirected before the path is returned, because that path is relative
    // to it. Each call overwrites the same file, so a level must be built before the next one is
    // written.
    const auto dir = dataPath() / "assets";
    std::filesystem::create_directories(dir / "levels");
    std::ofstream(dir / "levels" / "test.json") << text;
    engine::Resources::setAssetsDir(dir);
    return "levels/test.json";
  }
};

TEST_F(ArenaTest, PiecesAreGroundBoxesAndTheSpawnIsRead) {
  const auto built = Battle::Arena::Build(scene(), level(R"({"name": "Test", "spawn": [2, 3],
    "pieces": [{"name": "Floor", "center": [0, -1], "size": [10, 2], "color": "#112233"}]})"));
  EXPECT_EQ(built.root->name(), "Test");
  // The file gives two coordinates, and z is filled with 0.
  EXPECT_EQ(built.spawn, glm::vec3(2.0f, 3.0f, 0.0f));
  engine::Transform* floor = built.root->transform().find("Floor");
  ASSERT_NE(floor, nullptr);
  EXPECT_EQ(floor->gameObject().layer, engine::Layers::indexOf(Battle::GameLayers::kGround));
  auto* box = floor->gameObject().get<engine::BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->size(), glm::vec2(10.0f, 2.0f));
  EXPECT_EQ(floor->position(), glm::vec3(0.0f, -1.0f, 0.0f));
}

TEST_F(ArenaTest, BadPiecesAndMissingFilesAreLoggedAndLeftOut) {
  const auto built = Battle::Arena::Build(scene(), level(R"({"pieces": [
    {"name": "Flat", "center": [0, 0], "size": [3, 0]}, "not a piece",
    {"name": "Good", "center": [0, 0], "size": [1, 1]}]})"));
  // Of three entries, "Flat" has height 0 and the second is a string, so "Good" is the one child
  // left. A bad entry does not stop those after it.
  EXPECT_EQ(built.root->transform().childCount(), 1);
  EXPECT_TRUE(engine::Log::contains("is not a box with a positive size"));

  const auto none = Battle::Arena::Build(scene(), "levels/none.json");
  // A level that cannot be read still gives a root to use, with no pieces and the spawn at the
  // origin.
  EXPECT_EQ(none.root->transform().childCount(), 0);
  EXPECT_EQ(none.spawn, glm::vec3(0.0f));
}

}  // namespace
