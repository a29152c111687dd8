#pragma once

// A match scene for the level runtime's tests: the managers the level calls (data, game,
// audio, UI, camera), the player, the level controller and the lobby, and small bot and mob
// fighters of the fighter kit in the "Character" pool.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/content_record.hpp"
#include "engine/assets/pool_registry.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/damage_numbers.hpp"
#include "game/bot/ai_character.hpp"
#include "game/bot/bot_template.hpp"
#include "game/character/core.hpp"
#include "game/character/fighter_kit.hpp"
#include "game/common/audio_manager.hpp"
#include "game/common/game_layers.hpp"
#include "game/level/level_pieces.hpp"
#include "game/mob/enemy.hpp"
#include "game/player/player_manager.hpp"
#include "game/player/player_template.hpp"
#include "game/weapon/weapon_templates.hpp"
#include "match/data/data_manager.hpp"
#include "match/flow/camera_controller.hpp"
#include "match/flow/game_manager.hpp"
#include "match/level/level_controller.hpp"
#include "match/level/level_templates.hpp"
#include "match/level/lobby_manager.hpp"
#include "match/ui/game_ui_builder.hpp"
#include "match/ui/ingame_screen.hpp"
#include "match/ui/ui_manager.hpp"
#include "tests/support/engine_test.hpp"
#include "tests/support/json_text.hpp"

namespace level_test {

// A mob standing in for the mobs to come: counts what the level asks of it; Kill takes it out
// the way a mob's death does.
class TestMob : public Battle::Enemy {
 public:
  int initializes = 0;
  int activations = 0;
  int pauses = 0;
  int resumes = 0;

  void Initialize() override {
    ++initializes;
    isActive = false;
    if (animatorHandle) animatorHandle->Initialize(this);
    if (core) core->Initialize(*this);
  }
  void Active() override {
    ++activations;
    isActive = true;
    if (core) core->Active();
  }
  void Pause() override { ++pauses; }
  void Resume() override { ++resumes; }
  void OnKillObject(int /*scoreReward*/) override {}
  // Sees nobody.
  std::span<engine::Collider* const> GetTargetInView() override { return {}; }
  engine::Collider* GetFirstTargetInView() override { return nullptr; }

  void Kill(Battle::LevelController& level) {
    Die(true);
    level.OnEnemyDie(*this);
  }
};

// The game's bot, counting what the level asks of it; Kill takes its last life.
class TestBot : public Battle::AICharacter {
 public:
  int initializes = 0;
  int activations = 0;
  int pauses = 0;
  int resumes = 0;

  void Initialize() override {
    ++initializes;
    AICharacter::Initialize();
  }
  void Active() override {
    ++activations;
    AICharacter::Active();
  }
  void Pause() override {
    ++pauses;
    AICharacter::Pause();
  }
  void Resume() override {
    ++resumes;
    AICharacter::Resume();
  }

  // Out of lives: the bot tells the level itself.
  void Kill(Battle::LevelController& /*level*/) {
    lifeCount = 1;
    Die(false);
  }
};

inline engine::GameObject* buildBot(engine::Scene& scene, engine::Transform* parent) {
  engine::GameObject& root = scene.create("Character", parent, false);
  Battle::BotTemplate::Assemble(scene, root.add<TestBot>());
  root.setActive(true);
  return &root;
}

inline engine::GameObject* buildMob(engine::Scene& scene, engine::Transform* parent) {
  engine::GameObject& root = scene.create("Zombie", parent, false);
  auto& mob = root.add<TestMob>();
  Battle::BuildCore(scene, mob);
  Battle::BuildModel<Battle::Character>(scene, mob);
  root.setActive(true);
  return &root;
}

inline void registerTestFighters() {
  engine::ObjectPool& pool = engine::PoolRegistry::current().pool("Character");
  pool.addTemplate("Character", buildBot);
  pool.addTemplate("Zombie", buildMob);
}

// A level's data with a ground, the player at x -6 and one spawner per kind name.
inline nlohmann::json levelData(const std::vector<std::string>& spawners) {
  std::string list;
  int x = 0;
  for (const std::string& kind : spawners) {
    if (!list.empty()) list += ", ";
    list += R"({"enemyType": ")" + kind + R"(", "position": [)" + std::to_string(x) + ", 0]}";
    x += 2;
  }
  return testing_support::parseJson(R"({
      "name": "Test Level", "playerPos": [-6, 0],
      "solids": [{"name": "Ground", "center": [0, -1], "size": [30, 2], "top": "#55AA33"},
                 {"name": "Platform", "center": [3, 1.2], "size": [4, 0.4]}],
      "scenery": [{"kind": "rect", "offset": [0, 8], "size": [40, 20]}],
      "spawners": [)" + list + "]}");
}

// Registers `data` as the template of `path`.
inline void registerLevel(const std::string& path, const nlohmann::json& data) {
  auto content = std::make_shared<engine::ContentRecord>(data, path);
  engine::Resources::registerTemplate(
      path, [content](engine::Scene& scene, engine::Transform* parent) {
        return &Battle::LevelTemplates::BuildLevel(scene, parent, *content);
      });
}

class LevelTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Battle::GameLayers::Register();
    Battle::PlayerTemplate::Register();
    Battle::registerWeaponTemplates();
    Battle::LevelPieces::Register();
    registerTestFighters();

    Battle::DataManager::CreateInScene(scene()).LoadData();
    game = &scene().create("GameManager").add<Battle::GameManager>();
    Battle::AudioManager::CreateInScene(scene());
    scene().create("DamageNumbers").add<engine::DamageNumbers>();
    ui = &Battle::GameUiBuilder::Build(scene());
    ui->Initialize();
    ingame = dynamic_cast<Battle::IngameScreen*>(ui->GetScreen(Battle::ScreenName::INGAME));
    engine::GameObject& rig = scene().create("CameraController", nullptr, false);
    engine::GameObject& camera = scene().create("Main Camera", &rig.transform());
    camera.tag = engine::Camera::kMainTag;
    camera.add<engine::Camera>();
    rig.add<Battle::CameraController>();
    rig.setActive(true);

    player = &Battle::PlayerTemplate::Build(scene());
    player->Initialize();
    level = &scene().create("LevelController").add<Battle::LevelController>();
    lobby = &scene().create("LobbyManager").add<Battle::LobbyManager>();
    game->levelController = level;
    game->lobbyManager = lobby;
    step();
  }

  // The living enemies of the level.
  template <class Fighter = TestBot>
  std::vector<Fighter*> enemies() const {
    std::vector<Fighter*> out;
    for (const auto& h : level->enemies) {
      if (auto* f = dynamic_cast<Fighter*>(h.get())) out.push_back(f);
    }
    return out;
  }
  engine::ObjectPool& characters() { return engine::PoolRegistry::current().pool("Character"); }

  Battle::GameManager* game = nullptr;
  Battle::UIManager* ui = nullptr;
  Battle::IngameScreen* ingame = nullptr;
  Battle::PlayerManager* player = nullptr;
  Battle::LevelController* level = nullptr;
  Battle::LobbyManager* lobby = nullptr;
};

}  // namespace level_test
