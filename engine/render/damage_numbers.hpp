#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/color.hpp"
#include "engine/render/drawable.hpp"

namespace engine {

// The look of a floating number. World units and seconds.
struct DamageNumberStyle {
  Color color = Color::hex(0xFFE14D);
  // Font size.
  float height = 0.6f;
  // How far it floats up over its life (it slows down as it goes).
  float rise = 1.2f;
  float lifetime = 0.8f;
  // The part of its life, from the end, over which it fades out (0..1).
  float fadeFraction = 0.5f;
  // Drawn over the fighters.
  int layer = 100;
  int order = 0;
};

// Floating numbers over the fight: each one shows a text at a world position, floats up and
// fades out, then goes away by itself. Numbers of one owner (the fighter hit) sit side by
// side: a new one that would cover one still shown moves to its right, so two quick hits of
// 30 read "30 30", never "3030". Styles are looked up by name; "default" always exists.
// Runs in scaled time. Main thread.
class DamageNumbers : public Drawable {
 public:
  static constexpr const char* kDefaultStyle = "default";

  struct Number {
    std::string text;
    glm::vec2 origin{0.0f};
    const DamageNumberStyle* style = nullptr;
    float age = 0.0f;
    // Who it belongs to; 0 is nobody's (never moved for another number).
    int owner = 0;
    // The box its text takes.
    glm::vec2 size{0.0f};
  };

  // The space kept between two numbers of one owner, in font sizes.
  static constexpr float kSideBySideGap = 0.3f;

  DamageNumbers();

  // Adds or replaces a style.
  void setStyle(std::string name, const DamageNumberStyle& style);
  // The style of that name, or null.
  const DamageNumberStyle* style(std::string_view name) const;

  // Shows `text` at `worldPosition` in the named style, or to the right of the numbers of
  // the same `owner` (non-zero) that it would cover; an unknown style falls back to
  // "default" with a warning.
  void spawn(std::string text, const glm::vec3& worldPosition,
             std::string_view styleName = kDefaultStyle, int owner = 0);

  const std::vector<Number>& numbers() const { return numbers_; }
  // Where a number is drawn now, and with what colour (alpha fades).
  glm::vec2 positionOf(const Number& n) const;
  Color colorOf(const Number& n) const;

  void draw(DrawList& list) override;

 protected:
  void update() override;
  void onDisable() override;

 private:
  // Where a new number of `owner` with a box of `size` starts, from `at`.
  glm::vec2 besideOwnNumbers(glm::vec2 at, glm::vec2 size, int owner) const;

  // std::map keeps style addresses stable while numbers point at them.
  std::map<std::string, DamageNumberStyle, std::less<>> styles_;
  std::vector<Number> numbers_;
};

}  // namespace engine
