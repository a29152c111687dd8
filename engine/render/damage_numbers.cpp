#include "engine/render/damage_numbers.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/text_measure.hpp"

namespace engine {
namespace {

float lifeFraction(const DamageNumbers::Number& n) {
  const float life = n.style->lifetime;
  // A lifetime of zero or less counts as fully elapsed, which also avoids the division.
  return life > 0.0f ? std::clamp(n.age / life, 0.0f, 1.0f) : 1.0f;
}

}  // namespace

DamageNumbers::DamageNumbers() {
  styles_.emplace(kDefaultStyle, DamageNumberStyle{});
}

void DamageNumbers::setStyle(std::string name, const DamageNumberStyle& style) {
  // Replacing a style assigns into the existing map node, so numbers already on show take the new
  // look at once.
  styles_[std::move(name)] = style;
}

const DamageNumberStyle* DamageNumbers::style(std::string_view name) const {
  auto it = styles_.find(name);
  return it == styles_.end() ? nullptr : &it->second;
}

void DamageNumbers::spawn(std::string text, const glm::vec3& worldPosition,
                          std::string_view styleName, int owner) {
  const DamageNumberStyle* s = style(styleName);
  if (!s) {
    logWarning("damage numbers: no style named '" + std::string(styleName) + "', using '" +
               kDefaultStyle + "'");
    s = style(kDefaultStyle);
  }
  const glm::vec2 size = measureText(text, s->height);
  const glm::vec2 at = besideOwnNumbers(glm::vec2(worldPosition.x, worldPosition.y), size, owner);
  numbers_.push_back(Number{std::move(text), at, s, 0.0f, owner, size});
}

glm::vec2 DamageNumbers::besideOwnNumbers(glm::vec2 at, glm::vec2 size, int owner) const {
  if (owner == 0) return at;
  // A number passed is never met again (the new one only moves right), so one pass per
  // number shown is enough; the bound also keeps float rounding from looping.
  for (std::size_t pass = 0; pass <= numbers_.size(); ++pass) {
    bool moved = false;
    for (const Number& n : numbers_) {
      if (n.owner != owner) continue;
      const glm::vec2 shown = positionOf(n);
      if (std::fabs(shown.y - at.y) >= (size.y + n.size.y) * 0.5f) continue;
      const float apart = (size.x + n.size.x) * 0.5f + kSideBySideGap * n.style->height;
      if (std::fabs(at.x - shown.x) >= apart) continue;
      at.x = shown.x + apart;
      moved = true;
    }
    if (!moved) break;
  }
  return at;
}

glm::vec2 DamageNumbers::positionOf(const Number& n) const {
  const float t = lifeFraction(n);
  // Quadratic ease-out: a quick pop upwards that settles.
  const float eased = 1.0f - (1.0f - t) * (1.0f - t);
  return n.origin + glm::vec2(0.0f, n.style->rise * eased);
}

Color DamageNumbers::colorOf(const Number& n) const {
  Color c = n.style->color;
  const float fade = std::clamp(n.style->fadeFraction, 0.0f, 1.0f);
  const float t = lifeFraction(n);
  // With a fade of 0.5, alpha is untouched until t = 0.5 and halved at 0.75; a fade of 0 skips the
  // division.
  if (fade > 0.0f && t > 1.0f - fade) c.a *= std::max(0.0f, (1.0f - t) / fade);
  return c;
}

void DamageNumbers::update() {
  const float dt = Time::deltaTime();
  for (Number& n : numbers_) n.age += dt;
  std::erase_if(numbers_, [](const Number& n) { return n.age >= n.style->lifetime; });
}

void DamageNumbers::onDisable() {
  numbers_.clear();
}

void DamageNumbers::draw(DrawList& list) {
  for (const Number& n : numbers_) {
    const Paint paint{colorOf(n), DrawSpace::World, n.style->layer, n.style->order};
    list.text(n.text, positionOf(n), n.style->height, paint);
  }
}

}  // namespace engine
