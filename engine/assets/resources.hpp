#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class GameObject;
class Scene;
class Transform;

// Resources by path ("Popup/PopupRate", "Level/Lv 3", "LocalNotify/Android/dataNotify"). A
// path names a template builder registered in code, or else a file under the assets folder
// (the path as given, or with .json, .txt or .png added). A path that names nothing logs
// "resource not found: <path>" and gives an empty result; a path with ".." is refused.
// Main thread.
class Resources {
 public:
  // Builds the template's object in `scene` under `parent` (null: at the root) and returns
  // it; null when it cannot.
  using Builder = std::function<GameObject*(Scene& scene, Transform* parent)>;

  // Registered by each layer's set-up once the engine is built; cleared when the engine
  // shuts down. Registering a path again replaces its builder.
  static void registerTemplate(std::string path, Builder builder);

  // A new object built by the template registered under `path`, in the running engine's
  // scene. Null, logged, when no template is registered there.
  static GameObject* instantiate(std::string_view path, Transform* parent = nullptr);
  static std::optional<std::string> loadText(std::string_view path);
  // Null, logged, also for a file that is not valid JSON.
  static std::optional<nlohmann::json> loadJson(std::string_view path);
  // A template or a file is there (logs nothing).
  static bool exists(std::string_view path);

  // The assets folder: the one set here, else $DUNVALE_ASSETS, else the project's assets/.
  static std::filesystem::path assetsDir();
  // Empty goes back to the default. Cleared when the engine shuts down.
  static void setAssetsDir(std::filesystem::path dir);
  // The file a path resolves to, or nothing (logs nothing).
  static std::optional<std::filesystem::path> findFile(std::string_view path);
  // The same for the loaders of other kinds of file: nothing, logged as every load here, for
  // a refused path or one that names no file.
  static std::optional<std::filesystem::path> requireFile(std::string_view path);
};

}  // namespace engine
