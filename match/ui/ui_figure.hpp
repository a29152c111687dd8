#pragma once

#include <string>
#include <vector>

#include "engine/anim/skeleton_figure.hpp"
#include "engine/ui/ui_graphic.hpp"

namespace engine {
class Scene;
}

namespace Battle {

// A fighter's jointed figure shown inside a UI rectangle (the skin shop's preview and tiles,
// the equipment preview): the figure stands on the rectangle's bottom edge, centred, scaled
// so that `figureHeight` world units fill the rectangle's height. The figure sits on a child
// object, poses there every frame as any figure does, and is painted with the UI, in the
// UI's draw order. Main thread.
class UiFigure : public engine::UiGraphic {
 public:
  // World units of the figure that the rectangle's height shows (a humanoid is about 2).
  float figureHeight = 2.3f;
  // Kept as a share of the rectangle's height below the feet.
  float footMargin = 0.04f;

  // The figure of a skeleton (assets/) on a new child "Figure" of `rectObject`, which gets
  // this component too; the skeleton's default skin and setup pose.
  static UiFigure& Create(engine::Scene& scene, engine::GameObject& rectObject,
                          const std::string& skeletonPath);

  engine::SkeletonFigure* figure() const { return figure_; }

  void paint(engine::UiPainter& painter, const engine::ScreenRect& screenRect) const override;

 private:
  engine::SkeletonFigure* figure_ = nullptr;
  mutable std::vector<engine::FigureShape> shapes_;
  mutable std::vector<glm::vec2> points_;
};

}  // namespace Battle
