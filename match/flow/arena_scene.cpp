#include "match/flow/arena_scene.hpp"

#include <algorithm>

#include "engine/assets/pool_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/damage_numbers.hpp"
#include "game/bot/ai_character.hpp"
#include "game/bot/bot_template.hpp"
#include "game/character/character_stats.hpp"
#include "game/common/audio_manager.hpp"
#include "game/common/game_layers.hpp"
#include "game/level/level_pieces.hpp"
#include "game/mob/mob_template.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_manager.hpp"
#include "game/player/player_template.hpp"
#include "game/weapon/weapon_templates.hpp"
#include "match/data/data_manager.hpp"
#include "match/flow/camera_controller.hpp"
#include "match/flow/game_manager.hpp"
#include "match/level/level_controller.hpp"
#include "match/level/level_templates.hpp"
#include "match/level/lobby_manager.hpp"
#include "match/score/score_board.hpp"
#include "match/ui/game_ui_builder.hpp"
#include "match/ui/ingame_screen.hpp"
#include "match/ui/ui_manager.hpp"

namespace Battle {
namespace {

void buildCameraRig(engine::Scene& scene, engine::GameObject* camera) {
  // Inactive until the camera is its child: the controller looks for it when it wakes.
  engine::GameObject& rig = scene.create("CameraController", nullptr, false);
  // Without a camera from the caller one is made and tagged as the main camera.
  if (!camera) {
    camera = &scene.create("Main Camera");
    camera->tag = engine::Camera::kMainTag;
    camera->add<engine::Camera>();
  }
  // The camera sits exactly on the rig, the same zero local position that CameraController returns
  // it to after a shake.
  camera->transform().setParent(&rig.transform(), false);
  camera->transform().localPosition = glm::vec3(0.0f);
  rig.add<CameraController>();
  rig.setActive(true);
}

// Declared ahead because buildManagers calls it before its definition.
void registerTemplates();

// Shared start of Build and BuildCampaign. The data is loaded and the UI initialised as soon as
// each is created, before the player exists; the game manager is returned for the caller to attach
// its level objects.
GameManager& buildManagers(engine::Scene& scene, engine::GameObject* camera) {
  registerTemplates();

  DataManager::CreateInScene(scene).LoadData();
  GameManager& game = scene.create("GameManager").add<GameManager>();
  AudioManager::CreateInScene(scene);
  scene.create("DamageNumbers").add<engine::DamageNumbers>();
  GameUiBuilder::Build(scene).Initialize();
  buildCameraRig(scene, camera);
  return game;
}

// Runs before any level or fighter is built: Arena::Build looks up the ground layer by index, and
// the bot pool is asked for BotTemplate's name.
void registerTemplates() {
  GameLayers::Register();
  PlayerTemplate::Register();
  BotTemplate::Register();
  MobTemplate::Register();
  registerWeaponTemplates();
  LevelPieces::Register();
}

}  // namespace

// Creates every object first and initialises afterwards, unlike buildManagers, which loads and
// initialises as it goes. No level is loaded here; that waits for GameManager::OnClickPlay.
ArenaScene::Built ArenaScene::BuildGame(engine::Scene& scene, engine::GameObject* camera) {
  registerTemplates();
  const LevelTemplates::Set levels = LevelTemplates::Register();
  GameManager& game = scene.create("GameManager").add<GameManager>();
  game.maxLevel = levels.campaignLevels;
  // With this set, GameManager::start opens the menu and its update counts the match time down.
  game.runsMatchFlow = true;
  // Only created at this point; LoadData runs below, once the other objects stand.
  game.dataManager = &DataManager::CreateInScene(scene);
  UIManager& ui = GameUiBuilder::Build(scene);
  Built built;
  built.player = &PlayerTemplate::Build(scene);
  AudioManager::CreateInScene(scene);
  scene.create("DamageNumbers").add<engine::DamageNumbers>();
  buildCameraRig(scene, camera);
  game.levelController = &scene.create("LevelController").add<LevelController>();
  game.lobbyManager = &scene.create("LobbyManager").add<LobbyManager>();
  game.lobbyManager->themes = levels.lobbyThemes;
  // Once every object of the scene stands (the player's activation frames it with the
  // camera), before any object's first frame, in this order.
  game.dataManager->LoadData();
  ui.Initialize();
  built.player->Initialize();
  return built;
}

// Starts the fight at once: no countdown, no campaign level and no lobby. The player is placed at
// the file's spawn point, then each bot is spawned, given default stats and activated.
ArenaScene::Built ArenaScene::Build(engine::Scene& scene, engine::GameObject* camera,
                                    std::string_view levelPath, bool withBots) {
  GameManager& game = buildManagers(scene, camera);
  game.currentState = GAMESTATE::RUNNING;
  // The arena's bots report to a level runtime of their own: the match ends when the last
  // of them is out.
  game.levelController = &scene.create("LevelController").add<LevelController>();
  Built built;
  built.arena = Arena::Build(scene, levelPath);
  built.player = &PlayerTemplate::Build(scene);
  built.player->Initialize();
  built.player->OnPlayLevel(built.arena.spawn);
  engine::ObjectPool& bots = engine::PoolRegistry::current().pool(BotTemplate::kPool);
  for (const glm::vec3& at : built.arena.botSpawns) {
    // Leaves before the first spawn; built.arena.botSpawns still lists the positions.
    if (!withBots) break;
    engine::GameObject* o = bots.spawn(BotTemplate::kTemplateName, at);
    auto* bot = o ? o->get<AICharacter>() : nullptr;
    // A spawn that gives no object, or one without an AICharacter, is skipped, so built.bots can
    // be shorter than botSpawns.
    if (!bot) continue;
    bot->Initialize();
    CharacterStats stats;
    stats.InitializeStats(Stats());
    bot->ApplyNewStats(stats);
    bot->Active();
    // Added after Active, so the level controller receives a bot that already has its stats.
    game.levelController->AddEnemy(*bot);
    built.bots.push_back(bot);
  }
  UIManager::Instance()->ActiveScreen(ScreenName::INGAME, true, false);
  return built;
}

ArenaScene::Built ArenaScene::BuildCampaign(engine::Scene& scene, engine::GameObject* camera) {
  GameManager& game = buildManagers(scene, camera);
  const LevelTemplates::Set levels = LevelTemplates::Register();
  game.maxLevel = levels.campaignLevels;
  game.levelController = &scene.create("LevelController").add<LevelController>();
  game.lobbyManager = &scene.create("LobbyManager").add<LobbyManager>();
  game.lobbyManager->themes = levels.lobbyThemes;

  Built built;
  built.player = &PlayerTemplate::Build(scene);
  built.player->Initialize();
  UIManager::Instance()->ActiveScreen(ScreenName::INGAME, true, false);
  // Past the last level the campaign goes on with the ones before it.
  game.levelController->LoadLevel(
      GameManager::CampaignLevelFor(DataManager::levelSelect(), game.maxLevel));
  // The board: the player's record first, then every bot's in the level's order.
  IngameScreen* ingame = UIManager::Ingame();
  if (ingame && ingame->scoreBoard) {
    std::vector<CharacterMatchInfo> records{built.player->playerController->infoCharacter};
    for (const auto& enemy : game.levelController->enemies) {
      if (auto* bot = dynamic_cast<AICharacter*>(enemy.get())) {
        records.push_back(bot->infoCharacter);
      }
    }
    ingame->scoreBoard->InitializeScoreBoard(records);
  }
  if (CameraController* rig = CameraController::Instance()) {
    rig->CamOnStart(built.player->transform().position());
  }
  return built;
}

}  // namespace Battle
