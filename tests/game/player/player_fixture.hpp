/*
 * Gives the player tests a built arena with the character already standing, and short helpers to
 * drive it. Keys pass through the injected input and so need frames to act, while a hit calls the
 * combat component directly and shows its effects at once. The manager and player pointers come
 * from the scene build, so they are valid only after the setup has run.
 */
#pragma once

// The player in the development arena, driven by injected keys on the manual clock.
#include <string>

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "game/character/combat.hpp"
#include "game/character/core.hpp"
#include "game/character/damage_info.hpp"
#include "game/character/movement.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_manager.hpp"
#include "match/flow/arena_scene.hpp"
#include "tests/support/engine_test.hpp"

namespace battle_test {

class PlayerFixture : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    built = Battle::ArenaScene::Build(scene(), nullptr, Battle::Arena::kDefaultLevel, false);
    manager = built.player;
    player = manager->playerController;
    run(0.5);  // standing
  }

  // The frame between down and up is what lets the press be sampled. Any physics effect may still
  // need further frames.
  void press(engine::Key key) {
    engine::Input::injectKeyDown(key);
    step();
    engine::Input::injectKeyUp(key);
  }
  // Runs no frame, so the key stays down until it is released and takes effect in the next frame.
  void hold(engine::Key key) { engine::Input::injectKeyDown(key); }
  void release(engine::Key key) { engine::Input::injectKeyUp(key); }
  // Frames until the game clock reaches `time`.
  void runUntil(double time) {
    while (engine::Time::time() + 1e-9 < time) step();
  }

  Battle::Movement& movement() const { return *player->core->movement; }
  glm::vec2 velocity() const { return movement().currentVelecity; }
  void hit(const Battle::DamageInfo& info) const { player->core->combat->TakeDamage(info); }

  static Battle::DamageInfo blow(float directionX, int damage, float stunTime = 0.3f,
                                 float stunForce = 0.0f) {
    Battle::DamageInfo info;
    info.damage = damage;
    info.idSender = 9999;
    // The sign is the direction of the push: -1 throws the player to the left.
    info.hitDirection = {directionX, 0.0f};
    info.stunTime = stunTime;
    info.stunForce = stunForce;
    return info;
  }

  Battle::ArenaScene::Built built;
  Battle::PlayerManager* manager = nullptr;
  Battle::PlayerController* player = nullptr;
};

}  // namespace battle_test
