#include "engine/assets/resources.hpp"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_cache.hpp"
#include "engine/assets/resource_path.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/statics.hpp"

#ifndef DUNVALE_ASSETS_DIR
#define DUNVALE_ASSETS_DIR "assets"
#endif

namespace engine {
namespace {

struct ResourcesState {
  std::map<std::string, Resources::Builder, std::less<>> templates;
  std::filesystem::path assetsDir;  // empty: the default
};

ResourcesState& state() {
  static ResourcesState s;
  // A static initialiser, so the reset hook is registered once, on first use, however often
  // state() is called.
  static const bool registered = Statics::onReset([] { s = ResourcesState{}; });
  (void)registered;
  return s;
}

// Logs why a path gives nothing and returns false, or returns true for a usable path.
bool checkPath(std::string_view path) {
  if (resource_path::isValid(path)) return true;
  logError("resource path refused: \"" + std::string(path) + "\"");
  return false;
}

void logNotFound(std::string_view path) {
  logError("resource not found: " + std::string(path));
}

}  // namespace

std::optional<std::filesystem::path> Resources::requireFile(std::string_view path) {
  if (!checkPath(path)) return std::nullopt;
  auto file = findFile(path);
  if (!file) logNotFound(path);
  return file;
}

void Resources::registerTemplate(std::string path, Builder builder) {
  // An empty builder is ignored without a log, which keeps instantiate() from calling an empty
  // std::function.
  if (!checkPath(path) || !builder) return;
  state().templates[std::move(path)] = std::move(builder);
}

GameObject* Resources::instantiate(std::string_view path, Transform* parent) {
  if (!checkPath(path)) return nullptr;
  const auto& templates = state().templates;
  auto it = templates.find(path);
  if (it == templates.end()) {
    // The file is looked for only to choose the message; a path that names a file still gives
    // null.
    if (findFile(path)) {
      logError("resource is not a template: " + std::string(path));
    } else {
      logNotFound(path);
    }
    return nullptr;
  }
  // A copy: the builder may register templates, even replace this one while it runs.
  Builder builder = it->second;
  GameObject* made = builder(Engine::current().scene(), parent);
  if (!made) logError("resource template built nothing: " + std::string(path));
  return made;
}

// An empty file gives an empty string; nullopt means the path was refused, not found or could not
// be read.
std::optional<std::string> Resources::loadText(std::string_view path) {
  auto file = requireFile(path);
  if (!file) return std::nullopt;
  // Binary mode keeps the bytes as stored, with no line-ending conversion.
  std::ifstream in(*file, std::ios::binary);
  std::string text;
  if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in.is_open() || in.bad()) {
    logError("resource cannot be read: " + std::string(path));
    return std::nullopt;
  }
  return text;
}

std::optional<nlohmann::json> Resources::loadJson(std::string_view path) {
  auto text = loadText(path);
  if (!text) return std::nullopt;
  // The parser throws on malformed text; caught here, so callers only need to test for an empty
  // result.
  try {
    return nlohmann::json::parse(*text);
  } catch (const nlohmann::json::exception& e) {
    logError("resource is not valid JSON: " + std::string(path) + ": " + e.what());
    return std::nullopt;
  }
}

bool Resources::exists(std::string_view path) {
  // Calls isValid() directly, since checkPath() would log an error for what is only a question.
  if (!resource_path::isValid(path)) return false;
  const auto& templates = state().templates;
  return templates.find(path) != templates.end() || findFile(path).has_value();
}

// Worked out on each call, so a change of folder applies to the next lookup. An environment
// variable that is set but empty counts as unset.
std::filesystem::path Resources::assetsDir() {
  const ResourcesState& s = state();
  if (!s.assetsDir.empty()) return s.assetsDir;
  if (const char* env = std::getenv("DUNVALE_ASSETS"); env && *env) return env;
  return DUNVALE_ASSETS_DIR;
}

void Resources::setAssetsDir(std::filesystem::path dir) {
  state().assetsDir = std::move(dir);
  // What was loaded came from the folder before.
  AssetCache::clear();
}

std::optional<std::filesystem::path> Resources::findFile(std::string_view path) {
  return resource_path::findFile(assetsDir(), path);
}

}  // namespace engine
