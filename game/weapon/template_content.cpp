#include "game/weapon/template_content.hpp"

#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/assets/content_record.hpp"
#include "engine/audio/audio_service.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/shape_renderer.hpp"

namespace Battle::template_content {
namespace {

// Degrees to a rotation in the drawing plane; 90 turns the x axis onto the y axis.
glm::quat aboutZ(float degrees) {
  return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
}

// A polygon needs three corners; fewer draws nothing.
constexpr std::size_t kPolygonCorners = 3;

const engine::AudioClip* ClipNamed(const std::string& name) {
  if (name.empty() || !engine::Engine::exists()) return nullptr;
  auto* audio = engine::Engine::current().service<engine::AudioService>();
  return audio ? audio->clip(name) : nullptr;
}

}  // namespace

const engine::AudioClip* Sound(const engine::ContentRecord& data, std::string_view key) {
  return ClipNamed(data.text(key, ""));
}

std::vector<const engine::AudioClip*> Sounds(const engine::ContentRecord& data,
                                             std::string_view key) {
  std::vector<const engine::AudioClip*> clips;
  for (const std::string& name : data.texts(key)) clips.push_back(ClipNamed(name));
  return clips;
}

void ApplyPlacement(engine::Transform& transform, const engine::ContentRecord& placement) {
  transform.localPosition = placement.vec3("position", glm::vec3(0.0f));
  transform.localRotation = aboutZ(placement.number("rotation", 0.0f));
  // Content scales x and y only; z stays 1 so that the object keeps its depth.
  transform.localScale = glm::vec3(placement.vec2("scale", glm::vec2(1.0f)), 1.0f);
}

void AddShapes(engine::GameObject& parent, const engine::ContentRecord& data,
               std::string_view key) {
  for (const engine::ContentRecord& shape : data.list(key)) {
    // Created under the parent, so offset and rotation are local and the shape follows the
    // parent's movement and scale.
    engine::GameObject& part = parent.scene().create("Shape", &parent.transform());
    part.transform().localPosition = glm::vec3(shape.vec2("offset", glm::vec2(0.0f)), 0.0f);
    part.transform().localRotation = aboutZ(shape.number("rotation", 0.0f));
    auto& renderer = part.add<engine::ShapeRenderer>();
    renderer.kind = shape.choice("kind",
                                 {{"rect", engine::ShapeKind::Rectangle},
                                  {"circle", engine::ShapeKind::Circle},
                                  {"polygon", engine::ShapeKind::Polygon}},
                                 engine::ShapeKind::Rectangle);
    if (renderer.kind == engine::ShapeKind::Polygon) {
      renderer.points = shape.points("points", {});
      // Only logged: the child object stays and the rest of its fields are still read, but it has
      // nothing to draw.
      if (renderer.points.size() < kPolygonCorners) {
        shape.logWrong("points", "three or more [x, y] corners", "(no shape)");
      }
    }
    // From here on the defaults are the renderer's own starting values, so a field left out
    // changes nothing.
    renderer.size = shape.vec2("size", renderer.size);
    renderer.color = shape.colour("color", renderer.color);
    renderer.outline = shape.number("outline", renderer.outline);
    renderer.layer = shape.integer("layer", renderer.layer);
    renderer.order = shape.integer("order", renderer.order);
  }
}

}  // namespace Battle::template_content
