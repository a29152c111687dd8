/*
 * Puts recording fighters into trigger boxes and checks what hits they receive. The first test
 * runs the same enter, stay, leave and return path over both hazard types; the others check which
 * fields of the hit arrive and what the hit does to the fighter's velocity. Hits are noticed by
 * the physics steps, so each move or spawn is followed by a few frames before the record is read.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/box_collider.hpp"
#include "game/level/electric.hpp"
#include "game/level/spike.hpp"
#include "tests/game/weapon/fighter_rig.hpp"

namespace {

using weapon_testing::RecordingFighter;

class HitboxTest : public weapon_testing::WeaponTest {
 protected:
  // A 1 x 1 trigger on the hazard layer at the origin.
  engine::GameObject& hitbox() {
    engine::GameObject& o = scene().create("Hitbox");
    o.layer = layer(Battle::GameLayers::kHazard);
    o.add<engine::BoxCollider>(engine::BoxShape{.size = {1.0f, 1.0f}, .isTrigger = true});
    return o;
  }
  void moveTo(RecordingFighter& fighter, glm::vec2 to) {
    fighter.gameObject().setPosition({to.x, to.y, 0.0f});
    // The move alone reports nothing; the steps let physics see the new overlap.
    stepFrames(3, 0.02);
  }
};

struct HitboxCase {
  const char* name;
  std::function<void(engine::GameObject&)> arm;
  int damage;
};

TEST_F(HitboxTest, StayingInsideHitsOnceAndComingBackHitsAgain) {
  const HitboxCase cases[] = {
      {"Electric",
       [](engine::GameObject& o) {
         auto& electric = o.add<Battle::Electric>();
         // Shorter than the 30 x 0.02 = 0.6 s stay below, so the fighter is still inside when the
         // stun has run out.
         electric.damage.stunTime = 0.3f;
         electric.SetDamage(50);
       },
       50},
      {"Spike", [](engine::GameObject& o) { o.add<Battle::Spike>(); }, 30},
  };
  float x = 0.0f;
  for (const HitboxCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject& box = hitbox();
    box.setLocalPosition({x, 0.0f, 0.0f});
    c.arm(box);
    // Starts 5 units to the side, clear of the 1-wide box, so that the first hit comes from moving
    // in.
    RecordingFighter& victim = fighter(c.name, {x + 5.0f, -0.5f});
    moveTo(victim, {x, -0.5f});
    stepFrames(30, 0.02);  // staying inside
    ASSERT_EQ(victim.hits.size(), 1u);
    EXPECT_EQ(victim.hits[0].damage, c.damage);
    moveTo(victim, {x + 5.0f, -0.5f});
    EXPECT_EQ(victim.hits.size(), 1u);
    moveTo(victim, {x, -0.5f});
    EXPECT_EQ(victim.hits.size(), 2u);
    // Earlier boxes and fighters stay in the scene, so the next pair is set up 20 units away.
    x += 20.0f;
  }
}

TEST_F(HitboxTest, ElectricHandsOverItsWholeStoredHit) {
  engine::GameObject& box = hitbox();
  auto& electric = box.add<Battle::Electric>();
  electric.damage.hitDirection = {0.0f, 1.0f};
  // Times the upward direction this gives the velocity of 8 on y expected at the end.
  electric.damage.stunForce = 8.0f;
  electric.damage.stunTime = 0.5f;
  // Called after the other fields are filled in: it must change the damage and leave them as they
  // are.
  electric.SetDamage(40);
  RecordingFighter& victim = fighter("Victim", {0.0f, -0.5f});
  stepFrames(2, 0.02);
  ASSERT_EQ(victim.hits.size(), 1u);
  EXPECT_EQ(victim.hits[0].damage, 40);
  EXPECT_EQ(victim.hits[0].hitDirection, glm::vec2(0.0f, 1.0f));
  EXPECT_FLOAT_EQ(victim.hits[0].stunTime, 0.5f);
  // The gate pushed the victim along the hit.
  EXPECT_NEAR(victim.core->movement->currentVelecity.y, 8.0f, 1e-4f);
}

TEST_F(HitboxTest, SpikeHitCarriesOnlyItsDamage) {
  engine::GameObject& box = hitbox();
  box.add<Battle::Spike>().damage = 45;
  RecordingFighter& victim = fighter("Victim", {0.0f, -0.5f});
  // A moving fighter, so the zero velocity at the end shows that the hit stopped it.
  victim.core->movement->SetVelocity({5.0f, 3.0f});
  stepFrames(2, 0.02);
  ASSERT_EQ(victim.hits.size(), 1u);
  const Battle::DamageInfo& hit = victim.hits[0];
  EXPECT_EQ(hit.damage, 45);
  EXPECT_EQ(hit.idSender, 0);
  EXPECT_EQ(hit.hitDirection, glm::vec2(0.0f));
  EXPECT_EQ(hit.stunForce, 0.0f);
  EXPECT_EQ(hit.stunTime, 0.0f);
  EXPECT_EQ(hit.impactSound, nullptr);
  EXPECT_EQ(hit.owner.get(), nullptr);
  EXPECT_EQ(victim.core->movement->currentVelecity, glm::vec2(0.0f));
}

}  // namespace
