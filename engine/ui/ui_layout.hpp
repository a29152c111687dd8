#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class GameObject;
class Scene;
class Transform;

// Builds UI trees from layout data, so screens are authored as content:
//
//   { "name": "JumpButton", "active": true,
//     "anchors": [x0, y0, x1, y1] | "anchor": [x, y], "pivot": [x, y], "size": [w, h],
//     "offset": [x, y], "scale": [x, y],
//     "canvas": { "referenceSize": [w, h], "match": 1, "sortOrder": 0 },
//     "image": { "color": "#RRGGBB", "colorAlpha": 1, "fill": "whole|horizontal|vertical|radial",
//                "fillAmount": 1, "catchesPointer": true },
//     "text": { "text": "...", "key": "txt_play", "fontSize": 36, "color": "#RRGGBB",
//               "colorAlpha": 1, "align": "left|center|right", "wrap": false },
//     "button": { "interactable": true }, "pointerEvents": true, "safeArea": true,
//     "grid": { "cellSize": [w, h], "spacing": [x, y], "padding": [x, y], "columns": 4 },
//     "children": [ ... ] }
//
// Every object gets a UiRect. Fields are read by ContentRecord, with its one policy: a missing
// field keeps the widget's own default, a field of the wrong kind is logged with the file and
// the node's path of names and keeps it too; the rest of the tree is still built. Main thread.
class UiLayout {
 public:
  // The tree under `parent` (a root object when null); its root object, or null when the data
  // is not an object (logged). `source` names the data in log lines.
  static GameObject* build(Scene& scene, Transform* parent, const nlohmann::json& layout,
                           std::string_view source = "layout");
  // The same from a file under the assets folder ("ui/ingame_screen.json", read once per
  // engine); null with one log line when the file is missing or is not a valid layout.
  static GameObject* buildFromAsset(Scene& scene, Transform* parent, std::string_view assetPath);
  static GameObject* buildFromFile(Scene& scene, Transform* parent,
                                   const std::filesystem::path& file);
};

}  // namespace engine
