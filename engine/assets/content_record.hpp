#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/color.hpp"
#include "engine/physics/layers.hpp"

namespace engine {

// The one reader of authored content (fighters, weapons, projectiles, levels, UI layouts,
// catalogues): a JSON object read field by field into typed values, each read giving the
// default it is handed. The default lives in one place: the caller's named constant or the
// member's own initial value (passed as the fallback), so the JSON writes a field only where
// it differs, or the JSON alone when the code has no default of its own.
//
// One policy for every field: a missing field takes the default quietly; a field of another
// kind (or a whole number out of the 32-bit range, a colour that is not "#RRGGBB", a name that
// is not one of the choices) is logged once, with the file and the field, as
//   content weapons/Axe/moveSets[1]: "stunTime" should be a number; the default 0.3 is taken
// and takes the default too, so bad content never stops a build. Main thread.
class ContentRecord {
 public:
  // An empty record.
  ContentRecord();
  // `value` when it is an object, else an empty record; `source` names it in log lines.
  ContentRecord(nlohmann::json value, std::string source);

  // The record of a file under the assets folder ("weapons/Axe"), read and parsed once per
  // engine (AssetCache). A missing or broken file, or one that is not an object, is logged
  // once and reads as an empty record.
  static ContentRecord load(std::string_view assetPath);

  const std::string& source() const { return source_; }
  // The same record under another name in log lines.
  ContentRecord named(std::string source) const {
    return ContentRecord(root_, node_, std::move(source));
  }
  const nlohmann::json& json() const { return *node_; }
  bool has(std::string_view key) const;
  bool empty() const;

  // The object under `key` (source "<source>/<key>"); an empty one when missing or not an
  // object (logged).
  ContentRecord child(std::string_view key) const;
  // The objects of the list under `key` (sources "<source>/<key>[i]"); an entry that is not
  // an object is logged and left out; none when the field is missing or not a list (logged).
  std::vector<ContentRecord> list(std::string_view key) const;

  // The texts of the list under `key` (names of clips, of layers...); an entry that is not
  // text is logged and left out; none when the field is missing or not a list (logged).
  std::vector<std::string> texts(std::string_view key) const;

  float number(std::string_view key, float fallback) const;
  // A whole number within the 32-bit range.
  int integer(std::string_view key, int fallback) const;
  bool flag(std::string_view key, bool fallback) const;
  std::string text(std::string_view key, std::string_view fallback) const;
  // [x, y].
  glm::vec2 vec2(std::string_view key, glm::vec2 fallback) const;
  // [x, y, z], or [x, y] with z 0.
  glm::vec3 vec3(std::string_view key, glm::vec3 fallback) const;
  // [a, b, c, d].
  glm::vec4 vec4(std::string_view key, glm::vec4 fallback) const;
  // [[x, y], ...]; the fallback when the field is missing, or is not such a list (logged).
  std::vector<glm::vec2> points(std::string_view key, std::vector<glm::vec2> fallback) const;
  // "#RRGGBB" under `key` (opaque), else the fallback's colour; then the alpha (0..1) under
  // "<key>Alpha" when there is one.
  Color colour(std::string_view key, Color fallback) const;
  // One of the names of `choices`, as its value.
  template <class E>
  E choice(std::string_view key, std::initializer_list<std::pair<std::string_view, E>> choices,
           E fallback) const;

  // A layer by name, as its index (the names the game registered at start-up); the layer
  // named `fallbackName` when the field is missing or names no layer (logged).
  int layer(std::string_view key, std::string_view fallbackName) const;
  // A list of layer names, as a mask; a name of no layer is logged and left out.
  LayerMask layerMask(std::string_view key, LayerMask fallback) const;

  // Quiet reads for fields without a default, whose callers leave the whole entry out: the
  // value when it is there and of the kind, else nothing (the caller says why in its one
  // line; problem() words it).
  std::optional<int> findInteger(std::string_view key) const;
  std::optional<std::string> findText(std::string_view key) const;
  // `"key" is missing` or `"key" should be <expected>`.
  std::string problem(std::string_view key, std::string_view expected) const;

  // Logs a field of the wrong kind with the default taken, as every read here does; for
  // readers of their own kinds of field.
  void logWrong(std::string_view key, std::string_view expected,
                std::string_view defaultTaken) const;

 private:
  ContentRecord(std::shared_ptr<const nlohmann::json> root, const nlohmann::json* node,
                std::string source);
  const nlohmann::json* field(std::string_view key) const;
  // The text a field holds, or null when it holds another kind.
  static const std::string* textOf(const nlohmann::json& field);
  std::string choiceNames(const std::vector<std::string_view>& names) const;

  // Shared with the cache and every child, so a child is a pointer into the same document.
  std::shared_ptr<const nlohmann::json> root_;
  const nlohmann::json* node_;
  std::string source_;
};

template <class E>
E ContentRecord::choice(std::string_view key,
                        std::initializer_list<std::pair<std::string_view, E>> choices,
                        E fallback) const {
  const nlohmann::json* f = field(key);
  if (!f) return fallback;
  std::vector<std::string_view> names;
  std::string_view fallbackName = "?";
  const std::string* text = textOf(*f);
  for (const auto& [name, value] : choices) {
    if (text && *text == name) return value;
    if (value == fallback) fallbackName = name;
    names.push_back(name);
  }
  logWrong(key, choiceNames(names), fallbackName);
  return fallback;
}

}  // namespace engine
