#pragma once

#include <glm/vec2.hpp>

#include "engine/core/color.hpp"

namespace engine {
class ContentRecord;
class GameObject;
class Scene;
}  // namespace engine

namespace Battle {

class SpriteBar;

// The look of a world health bar when its content leaves a field out.
struct WorldBarStyle {
  glm::vec2 size{1.4f, 0.16f};
  glm::vec2 offset{0.0f, 2.3f};
  float border = 0.04f;
  engine::Color fillColor{0.85f, 0.2f, 0.2f, 1.0f};
  // A lighter strip that follows the fill late (the bots'); none when false.
  bool follower = true;
  // Pips above the bar, one per life; none for 0.
  int lives = 0;
};

// A health bar over a bot or a mob: a "HealthBar" child of `root` with its back, the fill
// (and the follower) emptying towards their left end, and the life pips, from the content
// fields "size", "offset", "border", "layer", the colours, "shrinkTime", "pipSize", "pipGap".
SpriteBar& BuildWorldBar(engine::Scene& scene, engine::GameObject& root,
                         const engine::ContentRecord& data, const WorldBarStyle& style);

}  // namespace Battle
