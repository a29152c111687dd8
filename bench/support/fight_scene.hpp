#pragma once

#include <span>

#include <glm/vec2.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/layers.hpp"
#include "game/common/audio_manager.hpp"
#include "game/common/game_layers.hpp"
#include "game/player/player_manager.hpp"
#include "game/player/player_template.hpp"
#include "game/weapon/weapon_templates.hpp"
#include "match/data/data_manager.hpp"
#include "match/flow/game_manager.hpp"

namespace bench_support {

// What a fight of the benchmarks stands on: a fixed seed, the game's layers, the player's and
// the weapons' templates, the data, game (match RUNNING) and audio managers. With `sound` off
// the game's sound setting is off: the headless sound device logs every sound started (for
// tests), and those entries are the device's allocations, not the fighters'.
inline void setUpFight(engine::Scene& scene, bool sound) {
  Battle::GameManager::SoundSetting(sound ? 1 : -1);
  engine::Random::seed(42);
  Battle::GameLayers::Register();
  Battle::PlayerTemplate::Register();
  Battle::registerWeaponTemplates();
  Battle::DataManager::CreateInScene(scene).LoadData();
  scene.create("GameManager").add<Battle::GameManager>().currentState = Battle::GAMESTATE::RUNNING;
  Battle::AudioManager::CreateInScene(scene);
}

// A box of ground.
inline void addGround(engine::Scene& scene, glm::vec2 centre, glm::vec2 size) {
  engine::GameObject& o = scene.create("Ground");
  o.layer = engine::Layers::indexOf(Battle::GameLayers::kGround);
  o.setLocalPosition({centre.x, centre.y, 0.0f});
  o.add<engine::BoxCollider>(engine::BoxShape{.size = size});
}

// One box of an arena's ground, as a benchmark's table lists them (the scene and its bare
// baseline are built from the same table).
struct GroundBox {
  glm::vec2 center;
  glm::vec2 size;
};

inline void addGround(engine::Scene& scene, std::span<const GroundBox> boxes) {
  for (const GroundBox& box : boxes) addGround(scene, box.center, box.size);
}

// The player, initialised and in play at x on the ground.
inline Battle::PlayerManager& addPlayer(engine::Scene& scene, float x) {
  Battle::PlayerManager& player = Battle::PlayerTemplate::Build(scene);
  player.Initialize();
  player.OnPlayLevel({x, 0.0f, 0.0f});
  return player;
}

}  // namespace bench_support
