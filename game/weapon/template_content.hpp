#pragma once

#include <string_view>
#include <vector>

namespace engine {
class ContentRecord;
class GameObject;
class Transform;
struct AudioClip;
}  // namespace engine

namespace Battle::template_content {

// What the content of weapons, projectiles, hazards and pickups has beyond the plain fields
// that engine::ContentRecord reads, with its policy for wrong fields.

// A sound clip by name; none for a missing or empty name (a name without a sound file is
// logged by the audio).
const engine::AudioClip* Sound(const engine::ContentRecord& data, std::string_view key);
// The sound clips of the list of names `key`, in its order, with a null one for a name
// without a sound.
std::vector<const engine::AudioClip*> Sounds(const engine::ContentRecord& data,
                                             std::string_view key);

// Local position ([x, y] or [x, y, z]), rotation (degrees about z) and scale ([x, y]) of a
// placement object, onto the transform.
void ApplyPlacement(engine::Transform& transform, const engine::ContentRecord& placement);

// One child object per entry of the shape list `key`, each drawing its shape under `parent`:
// {"kind": "rect" | "circle" | "polygon", "size": [w, h], "offset": [x, y], "rotation": deg,
//  "points": [[x, y], ...], "color": "#RRGGBB", "colorAlpha": a, "outline": width,
//  "layer": n, "order": n}.
void AddShapes(engine::GameObject& parent, const engine::ContentRecord& data, std::string_view key);

}  // namespace Battle::template_content
