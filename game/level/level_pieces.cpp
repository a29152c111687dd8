/*
 * Ties the names of level pieces to their builders and content. Register sets up the collision
 * layers and hands each kind's builder to the resources or to a pool, which has to happen before a
 * chest asks for its coins or a pool for its drops. Build turns one placement from a level into an
 * object: it looks the kind up, lays the placement over the kind's content and runs the builder.
 * Weapon drops take another path and come out of their pool.
 */
#include "game/level/level_pieces.hpp"

#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/content_record.hpp"
#include "engine/assets/pool_registry.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/layers.hpp"
#include "game/common/game_layers.hpp"
#include "game/level/ground_chest.hpp"
#include "game/level/ground_item.hpp"
#include "game/level/lava.hpp"
#include "game/level/piece_builders.hpp"

namespace Battle {
namespace {

struct Kind {
  const char* name;
  // The template path prefix: "Hazard/" or "Pickup/".
  const char* prefix;
  // The content under the assets folder.
  const char* content;
  level_pieces::PieceBuilder build;
};

constexpr std::array kKinds{
    Kind{"ItemElectricDoor", "Hazard/", "hazards/ItemElectricDoor",
         &level_pieces::BuildElectricDoor},
    Kind{"ItemSpikeTrap", "Hazard/", "hazards/ItemSpikeTrap", &level_pieces::BuildSpikeTrap},
    Kind{"ItemSawTrap", "Hazard/", "hazards/ItemSawTrap", &level_pieces::BuildSawTrap},
    Kind{"Lava", "Hazard/", "hazards/Lava", &level_pieces::BuildLava},
    Kind{"GroundChest", "Pickup/", "pickups/GroundChest", &level_pieces::BuildGroundChest},
};

// Pieces that levels do not place themselves: made by the pools and the chest.
constexpr Kind kCoin{"Coin", "Pickup/", "pickups/Coin", &level_pieces::BuildCoin};
constexpr Kind kGroundItem{GroundItem::kTemplateName, "Pickup/", "pickups/ItemGround",
                           &level_pieces::BuildGroundItem};
constexpr Kind kFireDeath{Lava::kFireDeath, "FX/", "hazards/FireDeath",
                          &level_pieces::BuildFireDeath};

// Compares names without the prefix, by a plain search of the table; null means that levels cannot
// build this name from it.
const Kind* Find(std::string_view name) {
  for (const Kind& kind : kKinds) {
    if (name == kind.name) return &kind;
  }
  return nullptr;
}

engine::GameObject* Make(const Kind& kind, engine::Scene& scene, engine::Transform* parent,
                         const nlohmann::json* overrides) {
  engine::ContentRecord data = engine::ContentRecord::load(kind.content);
  if (!overrides) return kind.build(scene, parent, data);
  // Merging works on a copy, with JSON merge patch rules: nested objects are merged key by key, an
  // array is replaced whole, and a null removes the key. A placement with "size": [8, 0.6]
  // therefore widens one lava pool and leaves its colours as the content gives them.
  nlohmann::json merged = data.json();
  merged.merge_patch(*overrides);
  return kind.build(scene, parent, engine::ContentRecord(std::move(merged), data.source()));
}

engine::Resources::Builder TemplateOf(const Kind& kind) {
  // The builder keeps a reference to the kind, not a copy. That holds because the kinds passed in
  // are constants at namespace scope, which live as long as the program; a local Kind would
  // dangle.
  return [&kind](engine::Scene& scene, engine::Transform* parent) {
    return Make(kind, scene, parent, nullptr);
  };
}

void RegisterPieceLayers() {
  GameLayers::Register();
  const int loot = engine::Layers::add(LevelPieces::kLootLayer);
  const int item = GameLayers::Index(GameLayers::kItem);
  const int ground = GameLayers::Index(GameLayers::kGround);
  for (int other = 0; other < engine::Layers::kCount; ++other) {
    // Loot collides with the ground and nothing else, not even other loot, so spilled coins and
    // chests do not push each other or the fighters.
    engine::Layers::setCollides(loot, other, other == ground);
  }
  // Pickups' triggers look for fighters' bodies only, hazards for their hit colliders; among
  // themselves or on the ground they would only cost contacts.
  for (const char* other : {GameLayers::kItem, GameLayers::kGround, GameLayers::kHazard}) {
    engine::Layers::setCollides(item, GameLayers::Index(other), false);
  }
  const int hazard = GameLayers::Index(GameLayers::kHazard);
  for (const char* other : {GameLayers::kGround, GameLayers::kHazard}) {
    engine::Layers::setCollides(hazard, GameLayers::Index(other), false);
  }
}

// A weapon drop from the pool, thrown out at once with no level to give it back to.
engine::GameObject* PlaceDrop(engine::Transform* parent, const glm::vec3& localPosition) {
  // The pool is given a world position, so a placement relative to a parent is converted first.
  const glm::vec3 at = parent ? parent->transformPoint(localPosition) : localPosition;
  engine::ObjectPool& pool = engine::PoolRegistry::current().pool(GroundItem::kPool);
  engine::GameObject* drop = pool.spawn(GroundItem::kTemplateName, at);
  auto* item = drop ? drop->get<GroundItem>() : nullptr;
  // When SpawnItem fails it has already sent the drop back to its pool, so there is nothing to
  // clean up here.
  if (!item || !item->SpawnItem(nullptr)) return nullptr;
  return drop;
}

}  // namespace

void LevelPieces::Register() {
  RegisterPieceLayers();
  for (const Kind& kind : kKinds) {
    engine::Resources::registerTemplate(std::string(kind.prefix) + kind.name, TemplateOf(kind));
  }
  engine::Resources::registerTemplate(std::string(kCoin.prefix) + kCoin.name, TemplateOf(kCoin));
  engine::PoolRegistry::current()
      .pool(GroundItem::kPool)
      .addTemplate(kGroundItem.name, TemplateOf(kGroundItem));
  engine::PoolRegistry::current()
      .pool(Lava::kFxPool)
      .addTemplate(kFireDeath.name, TemplateOf(kFireDeath));
}

bool LevelPieces::IsKind(std::string_view kind) {
  return Find(kind) != nullptr;
}

engine::GameObject* LevelPieces::Build(engine::Scene& scene, engine::Transform* parent,
                                       const engine::ContentRecord& placement) {
  const std::string name = placement.text("kind", "");
  const glm::vec3 position = placement.vec3("position", glm::vec3(0.0f));
  // Tested before the table search, because ItemGround is not in kKinds and would be logged as
  // unknown.
  if (name == kGroundItem.name) return PlaceDrop(parent, position);
  const Kind* kind = Find(name);
  if (!kind) {
    engine::logError("level " + placement.source() + ": no hazard or pickup kind \"" + name +
                     "\"; left out");
    return nullptr;
  }
  engine::GameObject* piece = Make(*kind, scene, parent, &placement.json());
  if (!piece) return nullptr;
  // Set after the build: the builders place their parts relative to the root, so the whole piece
  // moves with it.
  piece->transform().localPosition = position;
  // A chest placed with coins is thrown in at once, as a boss's death would.
  if (auto* chest = piece->get<GroundChest>(); chest && placement.has("numOfCoin")) {
    chest->Initialize(placement.integer("numOfCoin", 0));
  }
  return piece;
}

}  // namespace Battle
