#include "game/weapon/template_content.hpp"

#include <filesystem>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/assets/resources.hpp"
#include "engine/audio/audio_service.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/shape_renderer.hpp"

namespace Battle::template_content {
namespace {

void wrong(const TemplateData& data, std::string_view key, const char* expected) {
  engine::logError("content " + data.source() + ": \"" + std::string(key) + "\" should be " +
                   expected + "; the default is used");
}

const nlohmann::json* field(const TemplateData& data, std::string_view key) {
  const auto it = data.json().find(key);
  return it == data.json().end() ? nullptr : &*it;
}

bool isPoint(const nlohmann::json& v) {
  return v.is_array() && v.size() >= 2 && v[0].is_number() && v[1].is_number();
}

glm::quat aboutZ(float degrees) {
  return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
}

}  // namespace

std::vector<TemplateData> List(const TemplateData& data, std::string_view key) {
  std::vector<TemplateData> items;
  const nlohmann::json* list = field(data, key);
  if (!list) return items;
  if (!list->is_array()) {
    wrong(data, key, "a list");
    return items;
  }
  for (std::size_t i = 0; i < list->size(); ++i) {
    const std::string source =
        data.source() + "/" + std::string(key) + "[" + std::to_string(i) + "]";
    if (!(*list)[i].is_object()) {
      engine::logError("content " + source + " should be an object; left out");
      continue;
    }
    items.emplace_back((*list)[i], source);
  }
  return items;
}

glm::vec3 Vec3(const TemplateData& data, std::string_view key, glm::vec3 fallback) {
  const nlohmann::json* v = field(data, key);
  if (!v) return fallback;
  if (!isPoint(*v) || v->size() > 3 || (v->size() == 3 && !(*v)[2].is_number())) {
    wrong(data, key, "two or three numbers");
    return fallback;
  }
  return {(*v)[0].get<float>(), (*v)[1].get<float>(), v->size() == 3 ? (*v)[2].get<float>() : 0.0f};
}

const engine::AudioClip* Sound(const TemplateData& data, std::string_view key) {
  const std::string name = data.Text(key, "");
  if (name.empty() || !engine::Engine::exists()) return nullptr;
  auto* audio = engine::Engine::current().service<engine::AudioService>();
  return audio ? audio->clip(name) : nullptr;
}

void ApplyPlacement(engine::Transform& transform, const TemplateData& placement) {
  transform.localPosition = Vec3(placement, "position", glm::vec3(0.0f));
  transform.localRotation = aboutZ(placement.Float("rotation", 0.0f));
  transform.localScale = glm::vec3(placement.Vec2("scale", glm::vec2(1.0f)), 1.0f);
}

void AddShapes(engine::GameObject& parent, const TemplateData& data, std::string_view key) {
  for (const TemplateData& shape : List(data, key)) {
    engine::GameObject& part = parent.scene().create("Shape", &parent.transform());
    part.transform().localPosition = glm::vec3(shape.Vec2("offset", glm::vec2(0.0f)), 0.0f);
    part.transform().localRotation = aboutZ(shape.Float("rotation", 0.0f));
    auto& renderer = part.add<engine::ShapeRenderer>();
    const std::string kind = shape.Text("kind", "rect");
    if (kind == "circle") {
      renderer.kind = engine::ShapeKind::Circle;
    } else if (kind == "polygon") {
      renderer.kind = engine::ShapeKind::Polygon;
      const nlohmann::json* points = field(shape, "points");
      if (points && points->is_array()) {
        for (const auto& p : *points) {
          if (isPoint(p)) renderer.points.emplace_back(p[0].get<float>(), p[1].get<float>());
        }
      }
      if (renderer.points.size() < 3) wrong(shape, "points", "three or more [x, y] corners");
    } else if (kind != "rect") {
      wrong(shape, "kind", "rect, circle or polygon");
    }
    renderer.size = shape.Vec2("size", glm::vec2(0.1f));
    renderer.color = shape.Colour("color", engine::Color::white());
    renderer.outline = shape.Float("outline", 0.0f);
    renderer.layer = shape.Int("layer", 0);
    renderer.order = shape.Int("order", 0);
  }
}

void RegisterFolder(const std::string& folder, const std::string& prefix, std::string_view what,
                    ContentBuilder build) {
  const std::filesystem::path dir = engine::Resources::assetsDir() / folder;
  std::error_code ec;
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    const std::string name = entry.path().stem().string();
    const std::string contentPath = folder + "/" + name;
    engine::Resources::registerTemplate(
        prefix + name, [build, name, contentPath](engine::Scene& scene, engine::Transform* parent) {
          return build(scene, parent, name, contentPath);
        });
    ++count;
  }
  if (ec || count == 0) {
    engine::logError(std::string(what) + "s: no " + std::string(what) + " content in " +
                     dir.string() + (ec ? ": " + ec.message() : std::string()));
  }
}

}  // namespace Battle::template_content
