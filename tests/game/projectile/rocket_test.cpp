// Rockets: a second straight, the search, half a second of homing, the cruise, one
// explosion, and the end of the rocket 5 s after its start.
#include "game/projectile/rocket.hpp"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/assets/resources.hpp"
#include "engine/core/transform.hpp"
#include "tests/game/weapon/fighter_rig.hpp"

namespace {

using Battle::Rocket;
using weapon_testing::RecordingFighter;

class RocketTest : public weapon_testing::WeaponTest {
 protected:
  Rocket& launch(RecordingFighter& mecha, glm::vec2 from, glm::vec2 direction) {
    engine::GameObject* object = engine::Resources::instantiate("Projectile/Rocket");
    EXPECT_NE(object, nullptr);
    object->transform().localPosition = glm::vec3(from, 0.0f);
    auto* rocket = object->get<Rocket>();
    Battle::DamageInfo hit;
    hit.damage = 12;
    hit.idSender = mecha.hitColliderId();
    hit.characterType = Battle::CharacterType::Boss;
    rocket->Initialize(direction, hit);
    return *rocket;
  }

  static glm::vec2 nose(const Rocket& rocket) {
    return glm::vec2(rocket.transform().rotation() * glm::vec3(1, 0, 0));
  }
};

TEST_F(RocketTest, FliesStraightForASecondThenWaitsForATarget) {
  // The mecha's own hit collider is on the target layer, and must never be chosen.
  auto& mecha = fighter("Mecha", {0.0f, -1.0f}, Battle::GameLayers::kPlayer);
  Rocket& rocket = launch(mecha, {0.0f, 0.5f}, {0.0f, 1.0f});
  run(0.5);
  EXPECT_EQ(rocket.state, Rocket::kStraight);
  EXPECT_NEAR(rocket.transform().position().y, 0.5f + 0.5f * rocket.speed, 0.1f);
  EXPECT_NEAR(nose(rocket).y, 1.0f, 1e-4f);
  run(0.6);
  EXPECT_EQ(rocket.state, Rocket::kSearching);
  const glm::vec3 waitingAt = rocket.transform().position();
  run(0.5);
  EXPECT_EQ(rocket.state, Rocket::kSearching);
  EXPECT_EQ(rocket.transform().position(), waitingAt);
  EXPECT_FALSE(rocket.target.alive());
}

TEST_F(RocketTest, HomesForHalfASecondThenCruisesAndExplodesOnce) {
  auto& mecha = fighter("Mecha", {-20.0f, 0.0f}, Battle::GameLayers::kEnemy);
  auto& player = fighter("Player", {8.0f, 0.0f}, Battle::GameLayers::kPlayer);
  auto& bystander = fighter("Bystander", {9.5f, 0.0f}, Battle::GameLayers::kPlayer);
  Rocket& rocket = launch(mecha, {0.0f, 3.0f}, {0.0f, 1.0f});
  run(1.05);
  ASSERT_EQ(rocket.state, Rocket::kHoming);
  ASSERT_TRUE(rocket.target.alive());
  const float before = nose(rocket).x;
  run(0.2);
  EXPECT_GT(nose(rocket).x, before + 0.3f);  // turning towards the fighters on its right
  run(0.3);
  EXPECT_EQ(rocket.state, Rocket::kCruising);
  const glm::vec2 cruise = nose(rocket);
  run(0.1);
  // Still on its way: the cruise holds its heading.
  ASSERT_TRUE(rocket.isActive);
  EXPECT_EQ(rocket.state, Rocket::kCruising);
  EXPECT_NEAR(glm::dot(nose(rocket), cruise), 1.0f, 1e-4f);
  run(2.0);
  ASSERT_FALSE(rocket.isActive);
  ASSERT_EQ(player.hits.size(), 1u);
  EXPECT_EQ(player.hits[0].damage, 12);
  EXPECT_LE(bystander.hits.size(), 1u);
  EXPECT_TRUE(mecha.hits.empty());
  EXPECT_FALSE(rocket.display->activeSelf());
  // Lying there, it does not explode again.
  run(1.0);
  EXPECT_EQ(player.hits.size(), 1u);
}

TEST_F(RocketTest, ARocketIsDestroyedFiveSecondsAfterItsStart) {
  auto& mecha = fighter("Mecha", {0.0f, -1.0f}, Battle::GameLayers::kEnemy);
  Rocket& rocket = launch(mecha, {0.0f, 0.5f}, {1.0f, 0.0f});
  const engine::Handle<engine::GameObject> object = rocket.gameObject().handle();
  run(4.8);
  EXPECT_TRUE(object.alive());
  run(0.4);
  EXPECT_FALSE(object.alive());
}

}  // namespace
