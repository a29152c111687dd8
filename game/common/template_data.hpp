#pragma once

#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "engine/physics/layers.hpp"
#include "engine/render/color.hpp"
#include "engine/render/particle_settings.hpp"

namespace Battle {

// Reads the numbers of a template from its content (assets/fighters/..., assets/levels/...).
// A missing field takes the default the code gives; a field of the wrong type is logged with
// the content's name and takes the default too, so bad content never stops a build.
class TemplateData {
 public:
  TemplateData(nlohmann::json json, std::string source);
  // The file under the assets folder; an empty object (logged) when it is missing or broken.
  static TemplateData Load(std::string_view assetPath);

  const nlohmann::json& json() const { return json_; }
  const std::string& source() const { return source_; }
  bool Has(std::string_view key) const;
  // The object under `key`; an empty one when missing or not an object.
  TemplateData Child(std::string_view key) const;

  float Float(std::string_view key, float fallback) const;
  int Int(std::string_view key, int fallback) const;
  bool Bool(std::string_view key, bool fallback) const;
  std::string Text(std::string_view key, std::string_view fallback) const;
  // [x, y].
  glm::vec2 Vec2(std::string_view key, glm::vec2 fallback) const;
  // "#RRGGBB" with an optional sibling "<key>Alpha" (0..1).
  engine::Color Colour(std::string_view key, engine::Color fallback) const;
  // A layer name, as an index (registered by the game at start-up).
  int Layer(std::string_view key, std::string_view fallbackName) const;
  // A list of layer names, as a mask.
  engine::LayerMask LayerMask(std::string_view key, engine::LayerMask fallback) const;
  // The object under `key` read as particle settings over `base`.
  engine::ParticleSettings Particles(std::string_view key,
                                     const engine::ParticleSettings& base = {}) const;

 private:
  const nlohmann::json* Field(std::string_view key) const;
  void Wrong(std::string_view key, const char* expected) const;

  nlohmann::json json_;
  std::string source_;
};

}  // namespace Battle
