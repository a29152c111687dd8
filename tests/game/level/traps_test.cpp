#include <string>

#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "game/level/clip_player.hpp"
#include "game/level/electric.hpp"
#include "game/level/item_electric_door.hpp"
#include "game/level/item_saw_trap.hpp"
#include "game/level/item_spike_trap.hpp"
#include "game/level/spike.hpp"
#include "tests/game/character/test_fighter.hpp"
#include "tests/game/level/level_fixture.hpp"

namespace {

class TrapsTest : public level_test::LevelFixture {};

TEST_F(TrapsTest, ASpikeStopsARunningFighterDeadWithTheLightHit) {
  Battle::PlayerController& player = spawnPlayer({-3.0f, 0.0f});
  engine::GameObject& spike = scene().create("Spike");
  spike.layer = Battle::GameLayers::Index(Battle::GameLayers::kHazard);
  spike.transform().localPosition = {0.0f, 0.3f, 0.0f};
  spike.add<engine::BoxCollider>(engine::BoxShape{.size = {0.3f, 0.5f}, .isTrigger = true});
  spike.add<Battle::Spike>();
  run(0.3);
  engine::Input::injectKeyDown(engine::Key::Right);
  // Runs until the first loss of health. After 120 frames without one the loop gives up and the
  // assert below reports it.
  for (int frame = 0; frame < 120 && player.stats.currentHealth == 100.0f; ++frame) step();
  engine::Input::injectKeyUp(engine::Key::Right);
  // The spike's own default of 30 taken from 100.
  ASSERT_FLOAT_EQ(player.stats.currentHealth, 70.0f);
  EXPECT_EQ(player.core->movement->currentVelecity.x, 0.0f);
  EXPECT_EQ(battle_test::actionState(*player.character->animator), "Hit");
  // The player came from x = -3 and must be stopped before the spike's centre at 0.
  EXPECT_LT(at(player.gameObject()).x, 0.0f);
}

TEST_F(TrapsTest, OneLandingOnASpikeTrapHurtsOnceWhateverTheSpikesUnderTheFeet) {
  // A level-1 player has 100 health: one landing must leave it standing.
  for (const int count : {3, 5}) {
    SCOPED_TRACE(count);
    const float x = static_cast<float>(count) * 5.0f;
    engine::GameObject& trap =
        place(R"({"kind": "ItemSpikeTrap", "position": [)" + std::to_string(count * 5) +
              R"(, 0], "count": )" + std::to_string(count) + "}");
    Battle::PlayerController& player = spawnPlayer({x, 3.0f});
    run(0.95);  // fallen onto the spikes, still out
    EXPECT_FLOAT_EQ(player.stats.currentHealth, 50.0f);
    EXPECT_EQ(player.lifeCount, Battle::PlayerController::kLives);
    scene().destroy(player.player->gameObject());
    scene().destroy(trap);
    step();
  }
}

TEST_F(TrapsTest, TheDoorCountsPhysicsStepsPerFrameSoItsPeriodFollowsTheFrameRate) {
  // 2.5 s of 0.02 s steps, counted once a frame: about 125 frames whatever their length (the
  // float sum may need one more), so twice as long in seconds at half the frame rate.
  double periodAt60 = 0.0;
  for (const int fps : {60, 30}) {
    SCOPED_TRACE(fps);
    engine::GameObject& root = place(R"({"kind": "ItemElectricDoor", "position": [0, 0]})");
    auto& door = *root.get<Battle::ItemElectricDoor>();
    const double dt = 1.0 / fps;
    step(dt);  // started: the wait is armed and the field carries the door's damage
    ASSERT_NE(door.electric, nullptr);
    EXPECT_EQ(door.electric->damage.damage, 50);
    EXPECT_FALSE(door.isOpen);
    while (!door.isOpen) step(dt);
    EXPECT_EQ(door.animation->CurrentClip(), "ElectricDoor_Open");
    int frames = 0;
    while (door.isOpen && frames < 1000) {
      step(dt);
      ++frames;
    }
    EXPECT_EQ(door.animation->CurrentClip(), "ElectricDoor_Close");
    EXPECT_GE(frames, 125);
    EXPECT_LE(frames, 126);
    const double seconds = frames * dt;
    if (fps == 60) {
      periodAt60 = seconds;
      EXPECT_NEAR(seconds, 2.1, 0.02);
    } else {
      EXPECT_NEAR(seconds, 2.0 * periodAt60, 1e-9);
    }
    scene().destroy(root);
    step(dt);
  }
}

TEST_F(TrapsTest, TheOpeningClipLiftsTheDoorAndItsHitboxAndClosingBringsThemBack) {
  engine::GameObject& root = place(R"({"kind": "ItemElectricDoor", "position": [2, 0]})");
  auto& door = *root.get<Battle::ItemElectricDoor>();
  engine::Collider& field = *door.electric->gameObject().get<engine::Collider>();
  // What a fighter walking through the doorway would touch.
  auto inDoorway = [] {
    return engine::PhysicsWorld::instance()
        .overlapBoxAll({2.0f, 1.0f}, {0.2f, 1.8f}, 0.0f, engine::kAllLayers)
        .size();
  };
  step();
  step();
  const float closedY = field.bounds().center.y;
  EXPECT_EQ(inDoorway(), 1u);
  while (!door.isOpen) step();
  run(0.5);
  EXPECT_NEAR(field.bounds().center.y, closedY + 3.3f, 1e-3f);
  EXPECT_EQ(inDoorway(), 0u);
  while (door.isOpen) step();
  run(0.5);
  EXPECT_NEAR(field.bounds().center.y, closedY, 1e-3f);
  EXPECT_EQ(inDoorway(), 1u);
}

TEST_F(TrapsTest, TheSpikesSinkSlowlyAndShootUpAgainForEver) {
  engine::GameObject& root = place(R"({"kind": "ItemSpikeTrap", "position": [0, 0]})");
  auto& trap = *root.get<Battle::ItemSpikeTrap>();
  for (Battle::Spike* spike : trap.spikes) EXPECT_EQ(spike->damage, 50);
  const float up = trap.StartAnchor->localPosition.y;
  const float down = trap.EndAnchor->localPosition.y;
  auto height = [&] { return trap.SpikeAnchor->localPosition.y; };
  for (int cycle = 0; cycle < 2; ++cycle) {
    SCOPED_TRACE(cycle);
    run(0.9);  // waiting before sinking
    EXPECT_NEAR(height(), up, 1e-4f);
    run(0.85);  // halfway down, the quartic start is still slow
    EXPECT_GT(height(), up + (down - up) * 0.2f);
    run(0.75 + 0.9);  // down, and waiting
    EXPECT_NEAR(height(), down, 1e-4f);
    run(0.1 + 0.35 + 0.05);  // up again
    EXPECT_NEAR(height(), up, 1e-4f);
  }
}

TEST_F(TrapsTest, DisablingTheSpikeTrapStopsItWhereItStands) {
  engine::GameObject& root = place(R"({"kind": "ItemSpikeTrap", "position": [0, 0]})");
  auto& trap = *root.get<Battle::ItemSpikeTrap>();
  run(1.0 + 0.75);
  const float midway = trap.SpikeAnchor->localPosition.y;
  trap.setEnabled(false);
  run(3.0);
  EXPECT_FALSE(trap.twMoveDown.isAlive());
  EXPECT_FALSE(trap.twMoveUP.isAlive());
  EXPECT_FLOAT_EQ(trap.SpikeAnchor->localPosition.y, midway);
}

TEST_F(TrapsTest, AMatchPausedOverSunkSpikesHoldsThemAndHurtsNobody) {
  Battle::GameManager& game = *Battle::GameManager::Instance();
  Battle::PlayerController& player = spawnPlayer({-6.0f, 0.0f});
  engine::GameObject& root = place(R"({"kind": "ItemSpikeTrap", "position": [0, 0], "count": 3})");
  auto& trap = *root.get<Battle::ItemSpikeTrap>();
  run(1.0 + 1.5 + 0.1);  // sunk, waiting to shoot up
  teleport(player.gameObject(), {0.0f, 0.0f});
  run(0.1);
  const float health = player.stats.currentHealth;
  const int lives = player.lifeCount;
  const float sunk = trap.SpikeAnchor->localPosition.y;
  game.PauseGame();
  run(20.0);
  EXPECT_FLOAT_EQ(trap.SpikeAnchor->localPosition.y, sunk);
  EXPECT_FLOAT_EQ(player.stats.currentHealth, health);
  EXPECT_EQ(player.lifeCount, lives);
  // The cycle goes on from where it stood: the spikes come up into the player.
  game.ResumeGame();
  run(0.8 + 0.35 + 0.1);
  EXPECT_TRUE(player.stats.currentHealth < health || player.lifeCount < lives);
}

TEST_F(TrapsTest, TheMatchPauseHoldsTheDoorMidWayAndTheSaw) {
  Battle::GameManager& game = *Battle::GameManager::Instance();
  engine::GameObject& doorRoot = place(R"({"kind": "ItemElectricDoor", "position": [0, 0]})");
  auto& door = *doorRoot.get<Battle::ItemElectricDoor>();
  engine::GameObject& sawRoot =
      place(R"({"kind": "ItemSawTrap", "position": [10, 1], "path": [6, 0]})");
  auto& saw = *sawRoot.get<Battle::ItemSawTrap>();
  while (!door.isOpen) step();
  run(0.1);  // the door rising, the saw on its way
  const glm::vec3 panel = door.electric->gameObject().position();
  const float wait = door.currentTimeWait;
  const glm::vec3 blade = saw.SawAnchor->localPosition;
  const glm::quat turn = saw.SawAnchor->localRotation;
  game.PauseGame();
  run(10.0);
  EXPECT_TRUE(door.isOpen);
  EXPECT_FLOAT_EQ(door.currentTimeWait, wait);
  EXPECT_EQ(door.electric->gameObject().position(), panel);
  EXPECT_EQ(saw.SawAnchor->localPosition, blade);
  EXPECT_EQ(saw.SawAnchor->localRotation, turn);
  game.ResumeGame();
  run(0.1);
  EXPECT_GT(door.electric->gameObject().position().y, panel.y);
  EXPECT_LT(door.currentTimeWait, wait);
  EXPECT_GT(saw.SawAnchor->localPosition.x, blade.x);
}

TEST_F(TrapsTest, TheSawSpinsAndTravelsToAndFroAtConstantSpeed) {
  engine::GameObject& root =
      place(R"({"kind": "ItemSawTrap", "position": [0, 1], "path": [6, 0]})");
  auto& saw = *root.get<Battle::ItemSawTrap>();
  auto x = [&] { return saw.SawAnchor->localPosition.x; };
  auto angle = [&] {
    return glm::degrees(glm::angle(saw.SawAnchor->localRotation)) *
           (glm::axis(saw.SawAnchor->localRotation).z < 0.0f ? -1.0f : 1.0f);
  };
  step(0.125 / 2.0);
  step(0.125 / 2.0);  // half a turn
  EXPECT_NEAR(std::abs(angle()), 180.0f, 2.0f);
  run(0.8);  // still waiting at the start
  EXPECT_NEAR(x(), 0.0f, 1e-3f);
  run(1.075);  // halfway to the end
  EXPECT_NEAR(x(), 3.0f, 0.15f);
  run(1.0 + 0.5);  // at the end and waiting
  EXPECT_NEAR(x(), 6.0f, 1e-3f);
  run(0.5 + 1.0);  // halfway back
  EXPECT_NEAR(x(), 3.0f, 0.15f);
  run(1.2);  // back at the start and waiting
  EXPECT_NEAR(x(), 0.0f, 1e-3f);
  // The blade carries the hitbox with it.
  EXPECT_NE(saw.SawAnchor->gameObject().get<engine::Collider>(), nullptr);
}

}  // namespace
