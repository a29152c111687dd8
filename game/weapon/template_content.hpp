#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "game/common/template_data.hpp"

namespace engine {
class GameObject;
class Scene;
class Transform;
struct AudioClip;
}  // namespace engine

namespace Battle::template_content {

// What weapon and projectile content has beyond the plain numbers that TemplateData reads.
// Wrong fields are logged with the content's name and take their defaults, like there.

// The objects of a list field; none (logged when it is there) when it is not a list.
std::vector<TemplateData> List(const TemplateData& data, std::string_view key);
// [x, y, z], or [x, y] with z 0.
glm::vec3 Vec3(const TemplateData& data, std::string_view key, glm::vec3 fallback);
// A sound clip by name; none for a missing or empty name (a name without a sound file is
// logged by the audio).
const engine::AudioClip* Sound(const TemplateData& data, std::string_view key);

// Local position ([x, y] or [x, y, z]), rotation (degrees about z) and scale ([x, y]) of a
// placement object, onto the transform.
void ApplyPlacement(engine::Transform& transform, const TemplateData& placement);

// One child object per entry of the shape list `key`, each drawing its shape under `parent`:
// {"kind": "rect" | "circle" | "polygon", "size": [w, h], "offset": [x, y], "rotation": deg,
//  "points": [[x, y], ...], "color": "#RRGGBB", "colorAlpha": a, "outline": width,
//  "layer": n, "order": n}.
void AddShapes(engine::GameObject& parent, const TemplateData& data, std::string_view key);

// Builds the object of one content file: its name (the file's stem) and its content path.
using ContentBuilder =
    std::function<engine::GameObject*(engine::Scene&, engine::Transform* parent,
                                      const std::string& name, const std::string& contentPath)>;

// Registers every "<folder>/<Name>.json" under the assets as the template "<prefix><Name>".
// An unreadable or empty folder is logged with `what` (e.g. "weapon").
void RegisterFolder(const std::string& folder, const std::string& prefix, std::string_view what,
                    ContentBuilder build);

}  // namespace Battle::template_content
