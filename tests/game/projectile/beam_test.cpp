// The boss laser: every fighter along it hit once per activation, stopped by the level.
#include "game/projectile/beam.hpp"

#include <gtest/gtest.h>

#include "engine/assets/resources.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/particle_emitter.hpp"
#include "game/projectile/textured_strip.hpp"
#include "tests/game/weapon/fighter_rig.hpp"

namespace {

using weapon_testing::RecordingFighter;

// These tests drive the boss laser through its cycle of Prepare, ActiveBeam and Deactive, and read
// the result from the hits recorded by the fighters and from the end points of the drawn line. The
// beam is instantiated directly, not taken from the projectile pool. Prepare has to come first, as
// it shows the object while the line stays off; ActiveBeam then gives direction and damage and
// switches the line on. The fighters stand with their feet at y = 0 and the beam runs at y = 1,
// through their hit colliders.
class BeamTest : public weapon_testing::WeaponTest {
 protected:
  Battle::Beam& beam(glm::vec2 mouth) {
    engine::GameObject* object = engine::Resources::instantiate("Projectile/Beam");
    EXPECT_NE(object, nullptr);
    object->setLocalPosition(glm::vec3(mouth, 0.0f));
    return *object->get<Battle::Beam>();
  }
  // Fills in the damage alone, so the stun force and time checked later have to come from the
  // beam.
  static Battle::DamageInfo hit(int damage) {
    Battle::DamageInfo h;
    h.damage = damage;
    return h;
  }
};

TEST_F(BeamTest, HitsEveryFighterAlongItOncePerActivation) {
  std::vector<RecordingFighter*> inLine;
  for (float x : {2.0f, 4.0f, 6.0f}) {
    inLine.push_back(&fighter("Player" + std::to_string(static_cast<int>(x)), {x, 0.0f},
                              Battle::GameLayers::kPlayer));
  }
  // The mob stands between two players but on the enemy layer, and the other fighter's feet are at
  // y = 3, two units over the beam. One tests the layer filter, the other the beam's height.
  auto& otherKind = fighter("Mob", {3.0f, 0.0f}, Battle::GameLayers::kEnemy);
  auto& above = fighter("Above", {5.0f, 3.0f}, Battle::GameLayers::kPlayer);
  Battle::Beam& laser = beam({0.0f, 1.0f});
  step();
  EXPECT_FALSE(laser.gameObject().activeSelf());  // hidden until prepared
  laser.Prepare();
  EXPECT_TRUE(laser.gameObject().activeSelf());
  EXPECT_FALSE(laser.line->enabled());
  laser.ActiveBeam({1.0f, 0.0f, 0.0f}, hit(23));
  EXPECT_TRUE(laser.line->enabled());
  // The beam stays on the fighters for the whole second, so a single hit each shows that it
  // remembers whom it has struck.
  run(1.0);
  for (RecordingFighter* f : inLine) {
    SCOPED_TRACE(f->gameObject().name());
    ASSERT_EQ(f->hits.size(), 1u);
    EXPECT_EQ(f->hits[0].damage, 23);
    EXPECT_FLOAT_EQ(f->hits[0].stunForce, Battle::Beam::kStunForce);
    EXPECT_FLOAT_EQ(f->hits[0].stunTime, Battle::Beam::kStunTime);
    EXPECT_EQ(f->hits[0].hitDirection, glm::vec2(1.0f, 0.0f));
  }
  EXPECT_TRUE(otherKind.hits.empty());
  EXPECT_TRUE(above.hits.empty());
  // The texture repeats 0.125 times per unit of length: 100 units give 12.5 repeats, so the
  // pattern keeps its size whatever the length.
  EXPECT_FLOAT_EQ(laser.line->material->mainTextureScale.x, 100.0f * 0.125f);
  // Nothing blocks it: drawn as far as it reaches.
  EXPECT_NEAR(laser.line->end.x, 100.0f, 1e-3f);
  EXPECT_NEAR(laser.line->end.y, 1.0f, 1e-3f);

  laser.Deactive();
  EXPECT_FALSE(laser.gameObject().activeSelf());
  // A new activation forgets the earlier victims, which brings each count from one to two.
  laser.Prepare();
  laser.ActiveBeam({1.0f, 0.0f, 0.0f}, hit(23));
  run(0.5);
  for (RecordingFighter* f : inLine) EXPECT_EQ(f->hits.size(), 2u);
}

TEST_F(BeamTest, TheLevelStopsItAndItsEndSitsThere) {
  auto& before = fighter("Before", {2.0f, 0.0f}, Battle::GameLayers::kPlayer);
  auto& behind = fighter("Behind", {7.0f, 0.0f}, Battle::GameLayers::kPlayer);
  engine::GameObject& wall = scene().create("Wall");
  wall.layer = layer(Battle::GameLayers::kGround);
  // The wall is 1 wide around x = 5.5, so its near face is at x = 5, and it spans y = -1 to 5,
  // across the beam's path.
  wall.setLocalPosition({5.5f, 2.0f, 0.0f});
  wall.add<engine::BoxCollider>(engine::BoxShape{.size = {1.0f, 6.0f}});
  Battle::Beam& laser = beam({0.0f, 1.0f});
  step();
  laser.Prepare();
  laser.ActiveBeam({1.0f, 0.0f, 0.0f}, hit(10));
  const float scrollBefore = 0.0f;
  run(0.5);
  EXPECT_EQ(before.hits.size(), 1u);
  EXPECT_TRUE(behind.hits.empty());
  EXPECT_NEAR(laser.line->end.x, 5.0f, 1e-3f);
  EXPECT_NEAR(laser.line->start.x, 0.0f, 1e-3f);
  EXPECT_NEAR(laser.beamEnd->gameObject().position().x, 5.0f, 1e-3f);
  EXPECT_NEAR(laser.line->material->mainTextureScale.x, 5.0f * 0.125f, 1e-3f);
  EXPECT_LT(laser.line->material->mainTextureOffset.x, scrollBefore - 3.0f);  // scrolls back
  // The shared material of the line is left as authored.
  EXPECT_FLOAT_EQ(laser.line->sharedMaterial->mainTextureOffset.x, 0.0f);
}

}  // namespace
