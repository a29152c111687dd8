#include "match/ui/ui_figure.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/tessellate.hpp"
#include "engine/ui/ui_painter.hpp"

namespace Battle {
namespace {

// A figure as tall as a tile needs no more facets than this.
constexpr int kRoundSegments = 20;

}  // namespace

UiFigure& UiFigure::Create(engine::Scene& scene, engine::GameObject& rectObject,
                           const std::string& skeletonPath) {
  auto& shown = rectObject.add<UiFigure>();
  shown.catchesPointer = false;
  engine::GameObject& holder = scene.create("Figure", &rectObject.transform());
  shown.figure_ = &holder.add<engine::SkeletonFigure>();
  // Left on, the figure would also be drawn outside the UI.
  shown.figure_->drawsItself = false;
  shown.figure_->loadSkeleton(skeletonPath);
  return shown;
}

void UiFigure::paint(engine::UiPainter& painter, const engine::ScreenRect& screenRect) const {
  if (!figure_ || !figure_->hasSkeleton() || figureHeight <= 0.0f) return;
  shapes_.clear();
  figure_->appendWorldShapes(shapes_);
  // Shapes come in the world space of the figure's object; taken back to its own space they
  // are the figure's units, feet at the origin.
  const engine::Transform& frame = figure_->transform();
  const float scale = screenRect.height / figureHeight;
  const glm::vec2 feet(screenRect.x + screenRect.width * 0.5f,
                       screenRect.y + screenRect.height * footMargin);
  auto toScreen = [&](glm::vec2 world) {
    const glm::vec3 local = frame.inverseTransformPoint(glm::vec3(world, 0.0f));
    return feet + glm::vec2(local.x, local.y) * scale;
  };
  const glm::vec3 unit = frame.inverseTransformPoint(glm::vec3(1.0f, 0.0f, 0.0f)) -
                         frame.inverseTransformPoint(glm::vec3(0.0f));
  const float radiusScale = scale * std::fabs(unit.x);
  auto disc = [&](glm::vec2 centre, float radius, engine::Color color) {
    engine::setCirclePoints(points_, toScreen(centre), radius * radiusScale, kRoundSegments);
    painter.fillPolygon(points_, color);
  };
  for (const engine::FigureShape& shape : shapes_) {
    switch (shape.kind) {
      case engine::FigureShape::Kind::Circle:
        disc(shape.points[0], shape.radius, shape.color);
        break;
      case engine::FigureShape::Kind::Capsule: {
        disc(shape.points[0], shape.radius, shape.color);
        disc(shape.points[1], shape.radius, shape.color);
        const glm::vec2 a = toScreen(shape.points[0]);
        const glm::vec2 b = toScreen(shape.points[1]);
        const glm::vec2 along = b - a;
        const float length = std::sqrt(along.x * along.x + along.y * along.y);
        if (length <= 0.0f) break;
        const glm::vec2 side = glm::vec2(-along.y, along.x) / length * (shape.radius * radiusScale);
        const glm::vec2 band[4] = {a + side, b + side, b - side, a - side};
        painter.fillPolygon(band, shape.color);
        break;
      }
      case engine::FigureShape::Kind::Quad: {
        glm::vec2 corners[4];
        for (int i = 0; i < 4; ++i)
          corners[i] = toScreen(shape.points[static_cast<std::size_t>(i)]);
        painter.fillPolygon(corners, shape.color);
        break;
      }
    }
  }
}

}  // namespace Battle
