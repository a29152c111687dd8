#pragma once

// Hazards and pickups with the real player on a plain floor, on the manual clock.

#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/assets/content_record.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/damage_numbers.hpp"
#include "game/character/character.hpp"
#include "game/character/core.hpp"
#include "game/character/movement.hpp"
#include "game/character/weapon.hpp"
#include "game/common/audio_manager.hpp"
#include "game/common/game_layers.hpp"
#include "game/level/level_pieces.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_manager.hpp"
#include "game/player/player_template.hpp"
#include "game/weapon/weapon_templates.hpp"
#include "match/data/data_manager.hpp"
#include "match/flow/game_manager.hpp"
#include "tests/support/engine_test.hpp"
#include "tests/support/json_text.hpp"

namespace level_test {

class LevelFixture : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Registration comes first: the floor below asks for a layer index, and tests spawn from the
    // templates later.
    Battle::GameLayers::Register();
    Battle::PlayerTemplate::Register();
    Battle::registerWeaponTemplates();
    Battle::LevelPieces::Register();
    Battle::DataManager::CreateInScene(scene()).LoadData();
    // The match is set straight to RUNNING instead of being led there through its flow.
    scene().create("GameManager").add<Battle::GameManager>().currentState =
        Battle::GAMESTATE::RUNNING;
    Battle::AudioManager::CreateInScene(scene());
    scene().create("DamageNumbers").add<engine::DamageNumbers>();
    engine::GameObject& floor = scene().create("Ground");
    floor.layer = Battle::GameLayers::Index(Battle::GameLayers::kGround);
    // Half the box's height down, which puts the floor's top at y = 0, so a position with y = 0
    // stands on it. It reaches from x = -30 to 30.
    floor.setLocalPosition({0.0f, -0.5f, 0.0f});
    floor.add<engine::BoxCollider>(engine::BoxShape{.size = {60.0f, 1.0f}});
  }

  // The player put into play standing at `at`.
  Battle::PlayerController& spawnPlayer(glm::vec2 at) {
    // The order matters: the manager is built, then initialized, then put into play, and only then
    // is its controller handed out.
    Battle::PlayerManager& manager = Battle::PlayerTemplate::Build(scene());
    manager.Initialize();
    manager.OnPlayLevel({at.x, at.y, 0.0f});
    return *manager.playerController;
  }

  // A piece as a level places it, from its JSON text.
  engine::GameObject& place(std::string_view placement) {
    engine::GameObject* piece = Battle::LevelPieces::Build(
        scene(), nullptr, testing_support::contentRecord(placement, "test"));
    EXPECT_NE(piece, nullptr) << placement;
    return *piece;
  }

  static void teleport(engine::GameObject& object, glm::vec2 to) {
    object.setPosition({to.x, to.y, 0.0f});
  }
  static glm::vec2 at(const engine::GameObject& object) {
    const glm::vec3 p = object.position();
    return {p.x, p.y};
  }
  // Gives an empty text when there is no character or no weapon, so callers can compare names
  // without null checks.
  static std::string heldWeapon(const Battle::PlayerController& player) {
    const Battle::Weapon* weapon = player.character ? player.character->currentWeapon : nullptr;
    return weapon ? weapon->gameObject().name() : std::string();
  }
  // Fixed steps of 0.02 s, one frame each.
  void fixedSteps(int count) { stepFrames(count, engine::Time::fixedDeltaTime()); }
};

}  // namespace level_test
