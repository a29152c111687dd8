/*
 * Turns parsed JSON into typed values, so that code building from content can go on when a field
 * is missing or mistyped. Load or Child supplies an object; the readers fetch a value through
 * Field, check its JSON type before converting it, and otherwise return the caller's fallback. A
 * missing field falls back silently, while a wrong one is logged with source_. Child adds its key
 * to that source, so a message about a nested field shows the path to it.
 */
#include "game/common/template_data.hpp"

#include <cstdint>
#include <utility>

#include "engine/assets/resources.hpp"
#include "engine/core/log.hpp"

namespace Battle {
namespace {

// Takes exactly seven characters, '#' and six hex digits of either case. Each digit shifts the
// earlier ones up by 16, so "1A" gives 1 * 16 + 10 = 26, and six digits fill 24 bits without
// overflow. `out` is written only on success.
bool parseHexColour(const std::string& text, engine::Color& out) {
  if (text.size() != 7 || text[0] != '#') return false;
  std::uint32_t rgb = 0;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    int digit = 0;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return false;
    }
    rgb = rgb * 16 + static_cast<std::uint32_t>(digit);
  }
  out = engine::Color::hex(rgb);
  return true;
}

}  // namespace

// Whatever is not an object becomes an empty one, so lookups then find nothing and every field
// takes its fallback.
TemplateData::TemplateData(nlohmann::json json, std::string source)
    : json_(json.is_object() ? std::move(json) : nlohmann::json::object()),
      source_(std::move(source)) {}

TemplateData TemplateData::Load(std::string_view assetPath) {
  auto json = engine::Resources::loadJson(assetPath);
  // Only a file that parsed to something else, such as a list, is reported here; the constructor
  // then swaps it for an empty object.
  if (json && !json->is_object()) {
    engine::logError("content " + std::string(assetPath) + " is not an object; defaults used");
  }
  return TemplateData(json ? std::move(*json) : nlohmann::json::object(), std::string(assetPath));
}

// The pointer leads into json_, so it holds only while this object lives; null means the key is
// absent, while a JSON null is found and fails the readers' type checks.
const nlohmann::json* TemplateData::Field(std::string_view key) const {
  const auto it = json_.find(key);
  return it == json_.end() ? nullptr : &*it;
}

void TemplateData::Wrong(std::string_view key, const char* expected) const {
  engine::logError("content " + source_ + ": \"" + std::string(key) + "\" should be " + expected +
                   "; the default is used");
}

bool TemplateData::Has(std::string_view key) const {
  return Field(key) != nullptr;
}

// The child holds its own copy of the JSON, so it may outlive its parent. A missing key is not
// logged, and reading from the empty child yields fallbacks.
TemplateData TemplateData::Child(std::string_view key) const {
  const nlohmann::json* f = Field(key);
  if (f && !f->is_object()) Wrong(key, "an object");
  return TemplateData(f && f->is_object() ? *f : nlohmann::json::object(),
                      source_ + "/" + std::string(key));
}

float TemplateData::Float(std::string_view key, float fallback) const {
  const nlohmann::json* f = Field(key);
  if (!f) return fallback;
  if (!f->is_number()) {
    Wrong(key, "a number");
    return fallback;
  }
  return f->get<float>();
}

int TemplateData::Int(std::string_view key, int fallback) const {
  const nlohmann::json* f = Field(key);
  if (!f) return fallback;
  // The test is on the JSON type, not the value: 3 passes, but 3.0 is a floating-point number and
  // takes the fallback.
  if (!f->is_number_integer()) {
    Wrong(key, "a whole number");
    return fallback;
  }
  return f->get<int>();
}

bool TemplateData::Bool(std::string_view key, bool fallback) const {
  const nlohmann::json* f = Field(key);
  if (!f) return fallback;
  if (!f->is_boolean()) {
    Wrong(key, "true or false");
    return fallback;
  }
  return f->get<bool>();
}

std::string TemplateData::Text(std::string_view key, std::string_view fallback) const {
  const nlohmann::json* f = Field(key);
  if (!f) return std::string(fallback);
  if (!f->is_string()) {
    Wrong(key, "text");
    return std::string(fallback);
  }
  return f->get<std::string>();
}

glm::vec2 TemplateData::Vec2(std::string_view key, glm::vec2 fallback) const {
  const nlohmann::json* f = Field(key);
  if (!f) return fallback;
  if (!f->is_array() || f->size() != 2 || !(*f)[0].is_number() || !(*f)[1].is_number()) {
    Wrong(key, "a pair of numbers");
    return fallback;
  }
  return {(*f)[0].get<float>(), (*f)[1].get<float>()};
}

// The alpha is read on its own, even when the colour is missing or wrong: "colorStart" pairs with
// "colorStartAlpha". Without that sibling the alpha stays that of the parsed colour or of the
// fallback.
engine::Color TemplateData::Colour(std::string_view key, engine::Color fallback) const {
  const nlohmann::json* f = Field(key);
  engine::Color colour = fallback;
  if (f && !(f->is_string() && parseHexColour(f->get<std::string>(), colour))) {
    Wrong(key, "a colour \"#RRGGBB\"");
    colour = fallback;
  }
  colour.a = Float(std::string(key) + "Alpha", colour.a);
  return colour;
}

// Tries the content's name, then the fallback name, then the engine's default layer, so the result
// is never negative.
int TemplateData::Layer(std::string_view key, std::string_view fallbackName) const {
  const std::string name = Text(key, fallbackName);
  int index = engine::Layers::indexOf(name);
  if (index < 0) {
    engine::logError("content " + source_ + ": layer \"" + name + "\" is not one of the game's");
    index = engine::Layers::indexOf(fallbackName);
  }
  return index < 0 ? engine::Layers::kDefault : index;
}

// The fallback stands in for the whole field only. Once there is a list, it starts from an empty
// mask and unknown names are skipped, so an empty list gives 0 and not the fallback.
engine::LayerMask TemplateData::LayerMask(std::string_view key, engine::LayerMask fallback) const {
  const nlohmann::json* f = Field(key);
  if (!f) return fallback;
  if (!f->is_array()) {
    Wrong(key, "a list of layer names");
    return fallback;
  }
  engine::LayerMask mask = 0;
  for (const auto& name : *f) {
    const int index = name.is_string() ? engine::Layers::indexOf(name.get<std::string>()) : -1;
    if (index < 0) {
      engine::logError("content " + source_ + ": \"" + std::string(key) + "\" names a layer (" +
                       name.dump() + ") that is not one of the game's");
      continue;
    }
    mask |= engine::Layers::bit(index);
  }
  return mask;
}

// Each field falls back to the value in `base`, so content needs to name only what differs, and a
// missing `key` returns `base` unchanged.
engine::ParticleSettings TemplateData::Particles(std::string_view key,
                                                 const engine::ParticleSettings& base) const {
  const TemplateData p = Child(key);
  engine::ParticleSettings s = base;
  s.duration = p.Float("duration", s.duration);
  s.looping = p.Bool("looping", s.looping);
  s.burstCount = p.Int("burstCount", s.burstCount);
  s.rate = p.Float("rate", s.rate);
  s.lifetimeMin = p.Float("lifetimeMin", s.lifetimeMin);
  s.lifetimeMax = p.Float("lifetimeMax", s.lifetimeMax);
  s.speedMin = p.Float("speedMin", s.speedMin);
  s.speedMax = p.Float("speedMax", s.speedMax);
  s.direction = p.Float("direction", s.direction);
  s.spread = p.Float("spread", s.spread);
  s.startRadius = p.Float("startRadius", s.startRadius);
  s.gravity = p.Vec2("gravity", s.gravity);
  s.drag = p.Float("drag", s.drag);
  s.sizeStart = p.Float("sizeStart", s.sizeStart);
  s.sizeEnd = p.Float("sizeEnd", s.sizeEnd);
  s.colorStart = p.Colour("colorStart", s.colorStart);
  s.colorEnd = p.Colour("colorEnd", s.colorEnd);
  if (p.Text("shape", "square") == "circle") s.shape = engine::ParticleShape::Circle;
  s.layer = p.Int("layer", s.layer);
  s.order = p.Int("order", s.order);
  s.maxParticles = p.Int("maxParticles", s.maxParticles);
  s.despawnWhenDone = p.Bool("despawnWhenDone", s.despawnWhenDone);
  return s;
}

}  // namespace Battle
