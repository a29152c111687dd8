#include "match/flow/arena.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/shape_renderer.hpp"
#include "game/common/game_layers.hpp"
#include "game/common/template_data.hpp"
#include "game/level/level_pieces.hpp"
#include "game/weapon/template_content.hpp"

namespace Battle {
namespace {

// Drawn behind the fighters.
constexpr int kGroundDrawLayer = 0;

}  // namespace

Arena::Built Arena::Build(engine::Scene& scene, std::string_view levelPath) {
  const TemplateData level = TemplateData::Load(levelPath);
  Built built;
  built.root = &scene.create(level.Text("name", "Arena"));
  const glm::vec2 spawn = level.Vec2("spawn", {0.0f, 0.0f});
  built.spawn = {spawn.x, spawn.y, 0.0f};
  if (const auto bots = level.json().find("bots"); bots != level.json().end() && bots->is_array()) {
    int index = 0;
    for (const auto& json : *bots) {
      const TemplateData bot({{"at", json}},
                             std::string(levelPath) + "/bots/" + std::to_string(index++));
      const glm::vec2 at = bot.Vec2("at", {0.0f, 0.0f});
      built.botSpawns.emplace_back(at.x, at.y, 0.0f);
    }
  }

  // Hazards and pickups by kind ("ItemElectricDoor", "Lava", ...), each placed by its entry.
  for (const TemplateData& hazard : template_content::List(level, "hazards")) {
    LevelPieces::Build(scene, &built.root->transform(), hazard);
  }

  const int ground = GameLayers::Index(GameLayers::kGround);
  const auto pieces = level.json().find("pieces");
  if (pieces == level.json().end() || !pieces->is_array()) {
    engine::logError("level " + std::string(levelPath) + " has no list of \"pieces\"");
    return built;
  }
  int index = 0;
  for (const auto& json : *pieces) {
    const TemplateData piece(json, std::string(levelPath) + "/pieces/" + std::to_string(index++));
    const glm::vec2 size = piece.Vec2("size", {0.0f, 0.0f});
    if (!json.is_object() || size.x <= 0.0f || size.y <= 0.0f) {
      engine::logError("level " + piece.source() + " is not a box with a positive size; left out");
      continue;
    }
    const glm::vec2 center = piece.Vec2("center", {0.0f, 0.0f});
    engine::GameObject& o = scene.create(piece.Text("name", "Piece"), &built.root->transform());
    o.layer = ground;
    o.transform().localPosition = {center.x, center.y, 0.0f};
    o.add<engine::BoxCollider>(engine::BoxShape{.size = size});
    auto& shape = o.add<engine::ShapeRenderer>();
    shape.size = size;
    shape.color = piece.Colour("color", engine::Color::hex(0x4A5A3C));
    shape.layer = kGroundDrawLayer;
  }
  return built;
}

}  // namespace Battle
