#include "match/flow/arena_scene.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/damage_numbers.hpp"
#include "game/common/audio_manager.hpp"
#include "game/common/game_layers.hpp"
#include "game/level/level_pieces.hpp"
#include "game/player/player_manager.hpp"
#include "game/player/player_template.hpp"
#include "game/weapon/weapon_templates.hpp"
#include "match/data/data_manager.hpp"
#include "match/flow/camera_controller.hpp"
#include "match/flow/game_manager.hpp"
#include "match/ui/game_ui_builder.hpp"
#include "match/ui/ui_manager.hpp"

namespace Battle {
namespace {

void buildCameraRig(engine::Scene& scene, engine::GameObject* camera) {
  // Inactive until the camera is its child: the controller looks for it when it wakes.
  engine::GameObject& rig = scene.create("CameraController", nullptr, false);
  if (!camera) {
    camera = &scene.create("Main Camera");
    camera->tag = engine::Camera::kMainTag;
    camera->add<engine::Camera>();
  }
  camera->transform().setParent(&rig.transform(), false);
  camera->transform().localPosition = glm::vec3(0.0f);
  rig.add<CameraController>();
  rig.setActive(true);
}

}  // namespace

ArenaScene::Built ArenaScene::Build(engine::Scene& scene, engine::GameObject* camera,
                                    std::string_view levelPath) {
  GameLayers::Register();
  PlayerTemplate::Register();
  registerWeaponTemplates();
  LevelPieces::Register();

  DataManager::CreateInScene(scene).LoadData();
  scene.create("GameManager").add<GameManager>().currentState = GAMESTATE::RUNNING;
  AudioManager::CreateInScene(scene);
  scene.create("DamageNumbers").add<engine::DamageNumbers>();
  UIManager& ui = GameUiBuilder::Build(scene);
  ui.Initialize();
  buildCameraRig(scene, camera);

  Built built;
  built.arena = Arena::Build(scene, levelPath);
  built.player = &PlayerTemplate::Build(scene);
  built.player->Initialize();
  built.player->OnPlayLevel(built.arena.spawn);
  ui.ActiveScreen(ScreenName::INGAME, true, false);
  return built;
}

}  // namespace Battle
