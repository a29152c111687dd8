#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/handle.hpp"
#include "engine/ui/ui_graphic.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Battle {

class UiFigure;

// A weapon drawn inside a UI rectangle from the weapon's own shapes (the shape renderers of a
// weapon instance under `weapon`), so each weapon's tile and the preview's hand show what the
// fighter would hold. The instance's own world drawing is switched off by Show. With a
// `figure` the shapes are placed where the figure paints the hand that holds them; without
// one they are fitted, centred, into the rectangle. Main thread.
class WeaponIcon : public engine::UiGraphic {
 public:
  // Share of the rectangle kept free around a fitted weapon.
  float margin = 0.12f;
  // The figure that holds the weapon, or null for a fitted icon.
  const UiFigure* figure = nullptr;

  // Draws the weapon under `weapon` from now on (null draws nothing) and keeps it out of the
  // world's drawing.
  void Show(engine::Transform* weapon);
  engine::Transform* weapon() const;

  void paint(engine::UiPainter& painter, const engine::ScreenRect& screenRect) const override;

 private:
  struct Part {
    std::vector<glm::vec2> points;  // world space, convex, in order
    engine::Color color;
    int layer = 0;
    int order = 0;
  };
  void collect() const;
  engine::Handle<engine::GameObject> weapon_;
  mutable std::vector<Part> parts_;
  mutable std::vector<glm::vec2> screen_;
};

}  // namespace Battle
