#include "match/level/level_templates.hpp"

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/content_record.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "game/boss/boss_template.hpp"
#include "game/common/lobby_place.hpp"
#include "game/level/level_pieces.hpp"
#include "game/weapon/template_content.hpp"
#include "match/level/enemy_spawner.hpp"
#include "match/level/level_info.hpp"
#include "match/level/scenery.hpp"

namespace Battle {
namespace {

constexpr const char* kCampaignPrefix = "Level/Lv ";
constexpr const char* kBossPrefix = "Level/Boss";
constexpr const char* kLobbyPrefix = "Lobby/";
// Level files are named in the index relative to the index's folder.
constexpr const char* kLevelsFolder = "levels/";

glm::vec3 at(glm::vec2 p) {
  return {p.x, p.y, 0.0f};
}

// Each call makes a new child of the root and returns its transform, which becomes the parent of
// one kind of piece.
engine::Transform& group(engine::Scene& scene, engine::GameObject& root, const char* name) {
  return scene.create(name, &root.transform()).transform();
}

void buildSpawners(engine::Scene& scene, engine::GameObject& root,
                   const engine::ContentRecord& data) {
  engine::Transform& parent = group(scene, root, "Spawners");
  for (const engine::ContentRecord& entry : data.list("spawners")) {
    const std::string name = entry.text("enemyType", "");
    const std::optional<EnemyType> type = ParseEnemyType(name);
    // One unknown kind costs only its own enemy; the entries after it are still built.
    if (!type) {
      engine::logError("content " + entry.source() + ": \"" + name +
                       "\" is not a kind of enemy; left out");
      continue;
    }
    engine::GameObject& o = scene.create(name + " Spawner", &parent);
    o.transform().localPosition = at(entry.vec2("position", {0.0f, 0.0f}));
    // The kind has to be set during the build, because GetAllItem reads it afterwards to name the
    // spawner.
    o.add<EnemySpawner>().enemyType = *type;
  }
}

// Hazards and pickups by kind; one whose kind is unknown is logged by LevelPieces.
void buildHazards(engine::Scene& scene, engine::GameObject& root,
                  const engine::ContentRecord& data) {
  engine::Transform& parent = group(scene, root, "Hazards");
  for (const engine::ContentRecord& entry : data.list("hazards")) {
    LevelPieces::Build(scene, &parent, entry);
  }
}

void readBillboardPoints(const engine::ContentRecord& data, LevelInfo& info) {
  const auto points = data.json().find("adPoints");
  // A level may leave the key out, which is no error; only a value of the wrong type is logged.
  if (points == data.json().end()) return;
  if (!points->is_array()) {
    engine::logError("content " + data.source() + ": \"adPoints\" should be a list of points");
    return;
  }
  for (const nlohmann::json& p : *points) {
    // The size is tested before the elements are touched, and the types before get<float>, which
    // throws on a string or null. So [3, 1.5] becomes (3, 1.5, 0), while [3] or ["3", 1] is
    // skipped.
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
      engine::logError("content " + data.source() + ": an ad point is not a pair of numbers");
      continue;
    }
    info.listPosAdmix.push_back({p[0].get<float>(), p[1].get<float>(), 0.0f});
  }
}

// Without a "playerPos" entry the spot lies at the root's own origin, so the caller always gets a
// valid transform.
engine::Transform& playerSpot(engine::Scene& scene, engine::GameObject& root,
                              const engine::ContentRecord& data) {
  engine::GameObject& spot = scene.create("PlayerPos", &root.transform());
  spot.transform().localPosition = at(data.vec2("playerPos", {0.0f, 0.0f}));
  return spot.transform();
}

// Registers a template that builds from data read now, once.
bool registerFile(const std::string& resourcePath, const std::string& file,
                  engine::GameObject& (*build)(engine::Scene&, engine::Transform*,
                                               const engine::ContentRecord&)) {
  // The file is looked up before loading, so a missing one registers nothing and the caller learns
  // of it from the result.
  if (!engine::Resources::findFile(file)) {
    engine::logError("level set: \"" + file + "\" is missing; \"" + resourcePath +
                     "\" is left out");
    return false;
  }
  // The template's function holds a share of this record, which keeps the data alive after this
  // call returns and lets every build read the same constant copy.
  auto data = std::make_shared<const engine::ContentRecord>(engine::ContentRecord::load(file));
  engine::Resources::registerTemplate(
      resourcePath, [data, build](engine::Scene& scene, engine::Transform* parent) {
        return &build(scene, parent, *data);
      });
  return true;
}

// The files of one list of the index, each registered as prefix + its number: its place in
// the list from 1, or the "level" an entry {"level": n, "file": name} gives, so a level can
// stand in the list before the ones below its number have been made.
int registerNumbered(const engine::ContentRecord& index, const char* key, const char* prefix) {
  const auto list = index.json().find(key);
  if (list == index.json().end()) return 0;
  if (!list->is_array()) {
    engine::logError("level set " + index.source() + ": \"" + key + "\" should be a list");
    return 0;
  }
  int number = 0;
  for (const nlohmann::json& file : *list) {
    ++number;
    int level = number;
    std::string name;
    if (file.is_string()) {
      name = file.get<std::string>();
    } else if (file.is_object()) {
      const engine::ContentRecord entry(file, index.source());
      level = entry.integer("level", number);
      name = entry.text("file", "");
    }
    const std::string path = prefix + std::to_string(level);
    if (name.empty()) {
      engine::logError("level set " + index.source() + ": entry " + std::to_string(number) +
                       " of \"" + key + "\" is not a file name; \"" + path + "\" is left out");
      continue;
    }
    registerFile(path, kLevelsFolder + name, &LevelTemplates::BuildLevel);
  }
  return number;
}

}  // namespace

LevelTemplates::Set LevelTemplates::Register(std::string_view indexPath) {
  const engine::ContentRecord index = engine::ContentRecord::load(indexPath);
  Set set;
  set.campaignLevels = registerNumbered(index, "campaign", kCampaignPrefix);
  // The boss count is not kept; BossLevelPanel finds it by probing the registered paths.
  registerNumbered(index, "boss", kBossPrefix);
  for (const engine::ContentRecord& entry : index.list("lobbies")) {
    const std::string path = kLobbyPrefix + entry.text("name", "Lobby");
    // A theme is listed only once its template is registered, so each path in lobbyThemes can be
    // looked up.
    if (registerFile(path, kLevelsFolder + entry.text("file", ""), &LevelTemplates::BuildLobby)) {
      set.lobbyThemes.push_back(path);
    }
  }
  return set;
}

engine::GameObject& LevelTemplates::BuildLevel(engine::Scene& scene, engine::Transform* parent,
                                               const engine::ContentRecord& data) {
  // The last argument creates the root inactive; LevelInfo::Initialize activates it.
  engine::GameObject& root = scene.create(data.text("name", "Level"), parent, false);
  auto& info = root.add<LevelInfo>();
  Scenery::BuildShapes(group(scene, root, "Scenery").gameObject(), data);
  Scenery::BuildSolids(scene, group(scene, root, "Solids"), data);
  info.playerPos = &playerSpot(scene, root, data);
  buildSpawners(scene, root, data);
  buildHazards(scene, root, data);
  readBillboardPoints(data, info);
  if (data.has("bossArena")) BossTemplate::BuildArena(scene, root, data.child("bossArena"));
  // This has to follow buildSpawners and BuildArena: it searches the children that exist now, and
  // run earlier it would leave the level without enemies or arena.
  info.GetAllItem();
  return root;
}

engine::GameObject& LevelTemplates::BuildLobby(engine::Scene& scene, engine::Transform* parent,
                                               const engine::ContentRecord& data) {
  engine::GameObject& root = scene.create(data.text("name", "Lobby"), parent);
  Scenery::BuildShapes(group(scene, root, "Scenery").gameObject(), data);
  Scenery::BuildSolids(scene, group(scene, root, "Solids"), data);
  // LobbyPlace goes on the root itself, since that is the object LobbyManager asks for it.
  root.add<LobbyPlace>().playerPos = &playerSpot(scene, root, data);
  return root;
}

}  // namespace Battle
