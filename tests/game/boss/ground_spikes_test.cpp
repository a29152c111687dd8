#include "game/boss/ground_spikes.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/content_record.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "game/boss/ground_spikes_template.hpp"
#include "game/boss/spike_collider.hpp"
#include "game/character/combat.hpp"
#include "game/character/core.hpp"
#include "game/common/game_layers.hpp"
#include "tests/game/character/test_fighter.hpp"
#include "tests/support/engine_test.hpp"
#include "tests/support/json_text.hpp"

namespace {

using Battle::GroundSpikes;
using Battle::SpikeCollider;

class GroundSpikesTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Battle::GameLayers::Register();
    battle_test::groundBox(scene(), {0.0f, -0.5f}, {60.0f, 1.0f});
  }

  // Three spikes half a unit apart from the origin, each 0.6 wide and 1 high.
  GroundSpikes& row() {
    return Battle::BuildGroundSpikes(scene(), scene().create("Arena").transform(),
                                     testing_support::contentRecord(
                                         R"({"count": 3, "first": 0.0, "spacing": 0.5,
                "hitbox": {"size": [0.6, 1.0], "offset": [0.0, 0.5]},
                "layerContact": ["Player"]})",
                                         "test spikes"));
  }

  // Of the boss's kind unless `pushed`: no hit moves it, so it stays over the spikes.
  battle_test::TestFighter& fighterAt(float x, bool pushed = true) {
    battle_test::FighterOptions o = battle_test::atPosition(x, 0.0f);
    o.hitLayer = Battle::GameLayers::kPlayer;
    if (!pushed) o.type = Battle::CharacterType::Boss;
    return battle_test::makeFighter(scene(), o);
  }

  static Battle::DamageInfo spikeHit() {
    Battle::DamageInfo hit;
    hit.damage = 12;
    hit.hitDirection = {1.0f, 1.0f};
    hit.stunForce = 2.0f;
    hit.stunTime = 0.1f;
    return hit;
  }

  static std::vector<bool> shown(const GroundSpikes& spikes) {
    std::vector<bool> out;
    for (const SpikeCollider* s : spikes.spikeCollider) {
      out.push_back(s->gameObject().activeSelf());
    }
    return out;
  }
};

TEST_F(GroundSpikesTest, AFighterOverSeveralSpikesIsHitOncePerEruptionWithTheSpikesStun) {
  GroundSpikes& spikes = row();
  battle_test::TestFighter& victim = fighterAt(0.5f, false);
  step();
  spikes.Active(spikeHit());
  run(0.6);
  ASSERT_EQ(victim.reactions.size(), 1u);
  EXPECT_EQ(victim.reactions[0].damage, 12);
  EXPECT_FLOAT_EQ(victim.reactions[0].stunForce, SpikeCollider::kStunForce);
  EXPECT_FLOAT_EQ(victim.reactions[0].stunTime, SpikeCollider::kStunTime);
  EXPECT_FLOAT_EQ(victim.reactions[0].hitDirection.y, 1.0f);
}

TEST_F(GroundSpikesTest, ASecondEruptionCanHitTheSameFighterAgain) {
  GroundSpikes& spikes = row();
  battle_test::TestFighter& victim = fighterAt(0.0f);
  step();
  spikes.Active(spikeHit());
  run(0.6);
  ASSERT_EQ(victim.reactions.size(), 1u);
  victim.core->combat->ClearStun();
  victim.movement().SetVelocityZero();
  victim.transform().setPosition({0.0f, 0.0f, 0.0f});
  step();
  spikes.Active(spikeHit());
  run(0.6);
  EXPECT_EQ(victim.reactions.size(), 2u);
}

TEST_F(GroundSpikesTest, SpikesRiseOneAfterAnotherAndAllGoAfterTheLastOnesTime) {
  GroundSpikes& spikes = row();
  step();
  EXPECT_EQ(shown(spikes), (std::vector<bool>{false, false, false}));
  spikes.Active(spikeHit());
  step(0.01);
  EXPECT_EQ(shown(spikes), (std::vector<bool>{true, false, false}));
  step(0.1);
  EXPECT_EQ(shown(spikes), (std::vector<bool>{true, true, false}));
  step(0.1);
  EXPECT_EQ(shown(spikes), (std::vector<bool>{true, true, true}));
  step(0.1);
  EXPECT_EQ(shown(spikes), (std::vector<bool>{false, false, false}));
}

TEST_F(GroundSpikesTest, TheSendersOwnColliderIsSpared) {
  GroundSpikes& spikes = row();
  battle_test::TestFighter& sender = fighterAt(0.5f);
  step();
  Battle::DamageInfo hit = spikeHit();
  hit.idSender = sender.core->combat->getColliderInstanceID();
  spikes.Active(hit);
  run(0.6);
  EXPECT_TRUE(sender.reactions.empty());
}

TEST_F(GroundSpikesTest, ARowPlacedFacingLeftRisesToTheLeftOfItsFeet) {
  GroundSpikes& spikes = row();
  battle_test::TestFighter& behind = fighterAt(6.0f);
  battle_test::TestFighter& ahead = fighterAt(4.0f);
  spikes.PlaceAt({5.0f, 0.0f, 0.0f}, -1);
  step();
  spikes.Active(spikeHit());
  run(0.6);
  EXPECT_LT(spikes.spikeCollider.back()->transform().position().x, 5.0f);
  EXPECT_EQ(ahead.reactions.size(), 1u);
  EXPECT_TRUE(behind.reactions.empty());
}

}  // namespace
