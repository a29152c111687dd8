/*
 * Paints a weapon from its shape renderers as filled polygons in the UI. Show stores a handle to
 * the instance; each paint gathers the shapes again in world space, so a moving hand is followed.
 * The points are then brought into the space of a frame, either the figure's or the weapon's own,
 * and scaled to the screen. The mutable buffers are refilled on each paint, so their contents mean
 * nothing between paints.
 */
#include "match/equipment/weapon_icon.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/skeleton_figure.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/shape_renderer.hpp"
#include "engine/render/tessellate.hpp"
#include "engine/ui/ui_painter.hpp"
#include "match/ui/ui_figure.hpp"

namespace Battle {
namespace {

constexpr int kRoundSegments = 16;

// Applies the shape's full transform and drops z, as the painting is flat.
glm::vec2 world(const engine::Transform& t, glm::vec2 local) {
  const glm::vec3 p = t.transformPoint(glm::vec3(local, 0.0f));
  return {p.x, p.y};
}

}  // namespace

void WeaponIcon::Show(engine::Transform* weapon) {
  // Null stores an empty handle, so collect finds no root and nothing is painted.
  weapon_ = weapon ? weapon->gameObject().handle() : engine::Handle<engine::GameObject>();
  if (!weapon) return;
  // Drawn here only: in the world the instance would float at the UI's coordinates.
  for (auto* renderer : weapon->gameObject().getAllInChildren<engine::ShapeRenderer>(true)) {
    // collect does not ask whether a renderer is enabled, so the shapes still reach the icon.
    renderer->setEnabled(false);
  }
  catchesPointer = false;
}

engine::Transform* WeaponIcon::weapon() const {
  engine::GameObject* object = weapon_.get();
  return object ? &object->transform() : nullptr;
}

void WeaponIcon::collect() const {
  parts_.clear();
  engine::GameObject* root = weapon_.get();
  if (!root) return;
  for (const auto* r : root->getAllInChildren<engine::ShapeRenderer>(true)) {
    Part part{{}, r->color, r->layer, r->order};
    const engine::Transform& t = r->transform();
    switch (r->kind) {
      case engine::ShapeKind::Rectangle: {
        // Corners go round in order from half the size: a 2 x 1 rectangle gives (-1, -0.5), (1,
        // -0.5), (1, 0.5), (-1, 0.5).
        const glm::vec2 h = r->size * 0.5f;
        part.points = {world(t, {-h.x, -h.y}), world(t, {h.x, -h.y}), world(t, {h.x, h.y}),
                       world(t, {-h.x, h.y})};
        break;
      }
      case engine::ShapeKind::Circle:
        // size.x is the diameter. Each point is transformed separately, so an unevenly scaled
        // circle comes out as an ellipse.
        for (glm::vec2 p : engine::circlePoints({0.0f, 0.0f}, r->size.x * 0.5f, kRoundSegments))
          part.points.push_back(world(t, p));
        break;
      case engine::ShapeKind::Polygon:
        for (glm::vec2 p : r->points) part.points.push_back(world(t, p));
        break;
    }
    // Fewer than three points enclose no area, so such a shape is left out.
    if (part.points.size() >= 3) parts_.push_back(std::move(part));
  }
  // Lower layers are painted first, then lower orders within a layer. The stable sort keeps shapes
  // that tie on both in the order they were gathered.
  std::stable_sort(parts_.begin(), parts_.end(), [](const Part& a, const Part& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
  });
}

void WeaponIcon::paint(engine::UiPainter& painter, const engine::ScreenRect& screenRect) const {
  collect();
  if (parts_.empty()) return;
  const engine::Transform* frame = nullptr;
  float scale = 1.0f;
  glm::vec2 origin(0.0f);
  glm::vec2 centre(0.0f);
  if (figure && figure->figure()) {
    // The figure's own placing (see UiFigure): its object's space, feet at the origin.
    frame = &figure->figure()->transform();
    // Pixels per figure unit: a 300 pixel high rectangle and a figureHeight of 3 give 100.
    // `centre` stays zero here, so the figure's origin falls exactly on `origin`.
    scale = screenRect.height / figure->figureHeight;
    origin = {screenRect.x + screenRect.width * 0.5f,
              screenRect.y + screenRect.height * figure->footMargin};
  } else {
    // Fitted in the weapon's own space, so a weapon hung rotated still lies flat on its tile.
    frame = weapon();
    if (!frame) return;
    glm::vec2 low(INFINITY), high(-INFINITY);
    for (const Part& part : parts_) {
      for (glm::vec2 p : part.points) {
        const glm::vec3 l = frame->inverseTransformPoint(glm::vec3(p, 0.0f));
        low = glm::min(low, glm::vec2(l));
        high = glm::max(high, glm::vec2(l));
      }
    }
    // The floor keeps the divisions below finite when the shapes have no width or height.
    const glm::vec2 extent = glm::max(high - low, glm::vec2(1e-4f));
    const float room = 1.0f - 2.0f * margin;
    // The smaller ratio wins, so the weapon fits both ways undistorted. In a 100 x 100 rectangle
    // with margin 0.12, room is 0.76; a 0.5 x 2 weapon gets min(152, 38) = 38 and covers 19 x 76
    // pixels. The margin must stay below 0.5 for any room to remain.
    scale = std::min(screenRect.width * room / extent.x, screenRect.height * room / extent.y);
    centre = (low + high) * 0.5f;
    origin = {screenRect.x + screenRect.width * 0.5f, screenRect.y + screenRect.height * 0.5f};
  }
  for (const Part& part : parts_) {
    screen_.clear();
    for (glm::vec2 p : part.points) {
      const glm::vec3 l = frame->inverseTransformPoint(glm::vec3(p, 0.0f));
      screen_.push_back(origin + (glm::vec2(l) - centre) * scale);
    }
    painter.fillPolygon(screen_, part.color);
  }
}

}  // namespace Battle
