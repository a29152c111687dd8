/*
 * Turns a level file into scene objects. Build makes the root, notes the player's and the bots'
 * positions, lets LevelPieces place the hazards and then adds one solid box per entry of "pieces",
 * all under that root. Bots are only recorded here as positions; ArenaScene spawns them.
 */
#include "match/flow/arena.hpp"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/content_record.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/shape_renderer.hpp"
#include "game/common/game_layers.hpp"
#include "game/level/level_pieces.hpp"

namespace Battle {
namespace {

// Drawn behind the fighters.
constexpr int kGroundDrawLayer = 0;

}  // namespace

Arena::Built Arena::Build(engine::Scene& scene, std::string_view levelPath) {
  const engine::ContentRecord level = engine::ContentRecord::load(levelPath);
  Built built;
  built.root = &scene.create(level.text("name", "Arena"));
  const glm::vec2 spawn = level.vec2("spawn", {0.0f, 0.0f});
  built.spawn = {spawn.x, spawn.y, 0.0f};
  if (const auto bots = level.json().find("bots"); bots != level.json().end() && bots->is_array()) {
    int index = 0;
    for (const auto& json : *bots) {
      // Each bot is a bare point in the file, so it is wrapped as {"at": ...} to be read by the
      // same vec2 reader as the rest. The second argument names the entry, such as
      // "levels/arena.json/bots/0" for the first.
      const engine::ContentRecord bot({{"at", json}},
                                      std::string(levelPath) + "/bots/" + std::to_string(index++));
      const glm::vec2 at = bot.vec2("at", {0.0f, 0.0f});
      built.botSpawns.emplace_back(at.x, at.y, 0.0f);
    }
  }

  // Hazards and pickups by kind ("ItemElectricDoor", "Lava", ...), each placed by its entry.
  for (const engine::ContentRecord& hazard : level.list("hazards")) {
    LevelPieces::Build(scene, &built.root->transform(), hazard);
  }

  const int ground = GameLayers::Index(GameLayers::kGround);
  const auto pieces = level.json().find("pieces");
  if (pieces == level.json().end() || !pieces->is_array()) {
    // Root, spawn, bot positions and hazards are already in place, so the caller still gets them,
    // without ground.
    engine::logError("level " + std::string(levelPath) + " has no list of \"pieces\"");
    return built;
  }
  int index = 0;
  for (const auto& json : *pieces) {
    // The index advances for skipped entries too, so a logged name matches the entry's place in
    // the file.
    const engine::ContentRecord piece(
        json, std::string(levelPath) + "/pieces/" + std::to_string(index++));
    const glm::vec2 size = piece.vec2("size", {0.0f, 0.0f});
    // A missing size reads as 0 x 0 and is refused here, before any object is created for it.
    if (!json.is_object() || size.x <= 0.0f || size.y <= 0.0f) {
      engine::logError("level " + piece.source() + " is not a box with a positive size; left out");
      continue;
    }
    const glm::vec2 center = piece.vec2("center", {0.0f, 0.0f});
    engine::GameObject& o = scene.create(piece.text("name", "Piece"), &built.root->transform());
    o.layer = ground;
    o.setLocalPosition({center.x, center.y, 0.0f});
    // Collider and shape take the same size, so the box drawn is the box fighters stand on.
    o.add<engine::BoxCollider>(engine::BoxShape{.size = size});
    auto& shape = o.add<engine::ShapeRenderer>();
    shape.size = size;
    shape.color = piece.colour("color", engine::Color::hex(0x4A5A3C));
    shape.layer = kGroundDrawLayer;
  }
  return built;
}

}  // namespace Battle
