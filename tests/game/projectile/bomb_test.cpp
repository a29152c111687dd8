// Bombs: the blast at the first contact, its radius, the thrower spared, and the bomb always
// back in the pool.
#include "game/projectile/bomb.hpp"

#include <gtest/gtest.h>

#include "engine/physics/body.hpp"
#include "tests/game/weapon/fighter_rig.hpp"

namespace {

using weapon_testing::RecordingFighter;

// Bombs are lobbed from the projectile pool and followed through flight, blast and return. Each
// lob spawns the object and then calls Initialize, which sets the velocity and makes a used bomb
// ready again. A contact ends the flight and swaps the display for the impact effect, yet the bomb
// stays spawned until the blast time is over. A bomb that touches nothing returns by its flight
// limit instead.
class BombTest : public weapon_testing::WeaponTest {
 protected:
  Battle::Bomb& lob(RecordingFighter* thrower, glm::vec2 from, glm::vec2 direction) {
    engine::GameObject* object = projectilePool().spawn("Projectile/Bomb", glm::vec3(from, 0.0f));
    EXPECT_NE(object, nullptr);
    auto* bomb = object->get<Battle::Bomb>();
    Battle::DamageInfo hit;
    hit.damage = 28;
    hit.stunTime = 0.6f;
    hit.stunForce = 8.0f;
    // Without a thrower the sender id and owner keep their defaults, so nobody is named to be
    // spared.
    if (thrower) {
      hit.idSender = thrower->hitColliderId();
      hit.owner = thrower->handleAs<Battle::Controller>();
    }
    bomb->Initialize(direction, hit);
    return *bomb;
  }
};

TEST_F(BombTest, TheLobGoesForwardAndUp) {
  // The floor lies far below so that no landing cuts short the 0.2 s of flight.
  ground(0.0f, -50.0f);
  for (const float facing : {1.0f, -1.0f}) {
    Battle::Bomb& bomb = lob(nullptr, {0.0f, 1.0f}, {facing, 0.0f});
    EXPECT_EQ(bomb.rb2d->velocity(), glm::vec2(15.0f * facing, 7.0f));
    run(0.2);
    // Multiplying by the facing lets one check serve both directions: 15 units per second for 0.2
    // s is about 3 units forward.
    EXPECT_GT(bomb.gameObject().position().x * facing, 2.5f);
    EXPECT_GT(bomb.gameObject().position().y, 1.5f);
    projectilePool().despawn(bomb.gameObject());
  }
}

TEST_F(BombTest, TheBlastHurtsEveryoneWithinItsRadiusButTheThrowerOnce) {
  ground(0.0f, 0.0f);
  auto& thrower = fighter("Thrower", {0.0f, 0.0f}, Battle::GameLayers::kPlayer);
  // Gaps between the blast centre (above x = 0.5) and each hit collider's near edge.
  struct Row {
    const char* name;
    float x;
    bool hit;
  };
  // Hit colliders are 0.8 wide, so 0.4 comes off each distance. From x = 0.5, the fighters at 3.6
  // and -2.6 have their near edge 2.7 away and are hit; those at 4.3 and -3.3 are 3.4 away and are
  // not.
  const Row rows[] = {{"Near", 2.0f, true},
                      {"EdgeInside", 3.6f, true},
                      {"Behind", -2.6f, true},
                      {"EdgeOutside", 4.3f, false},
                      {"FarBehind", -3.3f, false}};
  std::vector<RecordingFighter*> fighters;
  for (const Row& row : rows) fighters.push_back(&fighter(row.name, {row.x, 0.0f}));
  step();
  // Straight up from inside the thrower and back down onto it and the ground.
  Battle::Bomb& bomb = lob(&thrower, {0.5f, 1.0f}, {0.0f, 0.0f});
  run(2.0);
  ASSERT_FALSE(bomb.isActive);
  // A zero direction gives no sideways speed. The gaps in the table hold only if the bomb comes
  // down at the x where it started.
  EXPECT_NEAR(bomb.gameObject().position().x, 0.5f, 0.05f);
  EXPECT_TRUE(thrower.hits.empty());
  for (std::size_t i = 0; i < fighters.size(); ++i) {
    SCOPED_TRACE(rows[i].name);
    ASSERT_EQ(fighters[i]->hits.size(), rows[i].hit ? 1u : 0u);
    if (rows[i].hit) {
      EXPECT_EQ(fighters[i]->hits[0].damage, 28);
    }
  }
  EXPECT_TRUE(bomb.impact->activeSelf());
  EXPECT_FALSE(bomb.display->activeSelf());
}

TEST_F(BombTest, AnExplodedBombGoesBackToThePool) {
  ground(0.0f, 0.0f);
  Battle::Bomb& bomb = lob(nullptr, {0.0f, 0.5f}, {0.0f, 0.0f});
  // Stops on the step in which the bomb explodes, so the wait below is measured from the blast and
  // not from the throw.
  for (int i = 0; i < 120 && bomb.isActive; ++i) step();
  ASSERT_FALSE(bomb.isActive);
  EXPECT_TRUE(projectilePool().isSpawned(bomb.gameObject()));
  run(Battle::Bomb::kBlastSeconds + 0.1);
  EXPECT_FALSE(projectilePool().isSpawned(bomb.gameObject()));
  EXPECT_EQ(projectilePool().spawnedCount(), 0);
  // Out again, it flies and explodes afresh.
  Battle::Bomb& again = lob(nullptr, {0.0f, 0.5f}, {0.0f, 0.0f});
  // The pool hands out the very same bomb, so the checks that follow show Initialize undoing what
  // the explosion left behind.
  EXPECT_EQ(&again, &bomb);
  EXPECT_TRUE(again.display->activeSelf());
  EXPECT_FALSE(again.impact->activeSelf());
  EXPECT_EQ(again.rb2d->type(), engine::BodyType::Dynamic);
}

TEST_F(BombTest, ABombThatNeverLandsStillComesBack) {
  Battle::Bomb& bomb = lob(nullptr, {0.0f, 0.5f}, {1.0f, 0.0f});
  // There is no ground here, so only the flight limit can end it. The two runs check 0.2 s before
  // the limit and 0.1 s after it.
  run(Battle::Bomb::kMaxFlightSeconds - 0.2);
  EXPECT_TRUE(projectilePool().isSpawned(bomb.gameObject()));
  run(0.3);
  EXPECT_FALSE(projectilePool().isSpawned(bomb.gameObject()));
}

TEST_F(BombTest, OneBlastHitsAtMostFiveColliders) {
  ground(0.0f, 0.0f);
  // Seven fighters stand from x = -1.5 to 1.5. The farthest near edge is at 1.1, 2.6 from the
  // bomb's x and less than the 2.7 that counts as inside in the radius test, so the cap is what
  // leaves some unhurt.
  std::vector<RecordingFighter*> crowd;
  for (int i = 0; i < 7; ++i) {
    crowd.push_back(&fighter("Foe" + std::to_string(i), {-1.5f + 0.5f * i, 0.0f}));
  }
  step();
  // Dropped onto the first of them.
  lob(nullptr, {-1.5f, 2.5f}, {0.0f, 0.0f});
  run(2.0);
  int hits = 0;
  for (RecordingFighter* f : crowd) {
    EXPECT_LE(f->hits.size(), 1u);
    hits += static_cast<int>(f->hits.size());
  }
  // The ground it lands on may take one of the five places.
  EXPECT_LE(hits, Battle::Bomb::kMaxVictims);
  EXPECT_GE(hits, Battle::Bomb::kMaxVictims - 1);
}

}  // namespace
