#include "engine/render/draw_list.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/common.hpp>

#include "engine/render/tessellate.hpp"

namespace engine {
namespace {

struct Bounds {
  glm::vec2 low;
  glm::vec2 high;
};

Bounds boundsOf(std::span<const glm::vec2> points, float margin) {
  Bounds b{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
  for (const glm::vec2& p : points) {
    b.low = glm::min(b.low, p);
    b.high = glm::max(b.high, p);
  }
  b.low -= glm::vec2(margin);
  b.high += glm::vec2(margin);
  return b;
}

}  // namespace

void DrawList::setView(const DrawView& view) {
  view_ = view;
}

void DrawList::clearView() {
  view_.reset();
}

bool DrawList::visible(DrawSpace space, glm::vec2 low, glm::vec2 high) const {
  if (!view_) return true;
  // A shape whose bounds are not numbers is kept: what it shows is the backend's to decide.
  if (!(low.x <= high.x && low.y <= high.y)) return true;
  if (space == DrawSpace::World) {
    if (!view_->hasWorld) return true;
    return high.x >= view_->worldLow.x && low.x <= view_->worldHigh.x &&
           high.y >= view_->worldLow.y && low.y <= view_->worldHigh.y;
  }
  return high.x >= 0.0f && low.x <= view_->screenSize.x && high.y >= 0.0f &&
         low.y <= view_->screenSize.y;
}

int DrawList::circleSegments(DrawSpace space, float radius) const {
  if (!view_) return kCircleSegments;
  if (space == DrawSpace::Screen) return circleSegmentsFor(radius);
  if (!view_->hasWorld) return kCircleSegments;
  return circleSegmentsFor(radius * view_->worldPixelsPerUnit);
}

DrawCommand& DrawList::push(DrawCommand::Kind kind, const Paint& paint) {
  if (spare_.empty()) {
    commands_.emplace_back();
  } else {
    commands_.push_back(std::move(spare_.back()));
    spare_.pop_back();
  }
  DrawCommand& c = commands_.back();
  c.kind = kind;
  c.paint = paint;
  c.sequence = nextSequence_++;
  return c;
}

DrawCommand* DrawList::beginTriangles(const Paint& paint, glm::vec2 low, glm::vec2 high) {
  if (paint.color.a <= 0.0f || !visible(paint.space, low, high)) return nullptr;
  return &push(DrawCommand::Kind::Triangles, paint);
}

void DrawList::endTriangles() {
  if (!commands_.back().points.empty()) return;
  spare_.push_back(std::move(commands_.back()));
  commands_.pop_back();
  --nextSequence_;
}

void DrawList::fillRect(glm::vec2 center, glm::vec2 size, float rotationDegrees,
                        const Paint& paint) {
  fillPolygon(rectCorners(center, size, rotationDegrees), paint);
}

void DrawList::outlineRect(glm::vec2 center, glm::vec2 size, float rotationDegrees, float thickness,
                           const Paint& paint) {
  outlinePolygon(rectCorners(center, size, rotationDegrees), thickness, paint);
}

bool DrawList::circleOutline(glm::vec2 center, float radius, float margin, const Paint& paint) {
  const glm::vec2 reach(radius + margin);
  if (!visible(paint.space, center - reach, center + reach)) return false;
  setCirclePoints(scratch_, center, radius, circleSegments(paint.space, radius + margin));
  return true;
}

void DrawList::fillCircle(glm::vec2 center, float radius, const Paint& paint) {
  if (radius <= 0.0f || paint.color.a <= 0.0f) return;
  if (circleOutline(center, radius, 0.0f, paint)) fillPolygon(scratch_, paint);
}

void DrawList::outlineCircle(glm::vec2 center, float radius, float thickness, const Paint& paint) {
  if (radius <= 0.0f || paint.color.a <= 0.0f) return;
  if (circleOutline(center, radius, thickness, paint)) outlinePolygon(scratch_, thickness, paint);
}

void DrawList::line(glm::vec2 from, glm::vec2 to, float thickness, const Paint& paint) {
  const glm::vec2 points[2] = {from, to};
  polyline(points, thickness, paint);
}

void DrawList::polyline(std::span<const glm::vec2> points, float thickness, const Paint& paint) {
  const Bounds b = boundsOf(points, thickness);
  DrawCommand* c = beginTriangles(paint, b.low, b.high);
  if (!c) return;
  appendPolyline(c->points, points, thickness, false);
  endTriangles();
}

void DrawList::fillPolygon(std::span<const glm::vec2> points, const Paint& paint) {
  const Bounds b = boundsOf(points, 0.0f);
  DrawCommand* c = beginTriangles(paint, b.low, b.high);
  if (!c) return;
  appendPolygon(c->points, points);
  endTriangles();
}

void DrawList::outlinePolygon(std::span<const glm::vec2> points, float thickness,
                              const Paint& paint) {
  const Bounds b = boundsOf(points, thickness);
  DrawCommand* c = beginTriangles(paint, b.low, b.high);
  if (!c) return;
  appendPolyline(c->points, points, thickness, true);
  endTriangles();
}

void DrawList::image(std::shared_ptr<const Image> image, glm::vec2 center, glm::vec2 size,
                     float rotationDegrees, const Paint& paint, const UvRect& uv) {
  if (!image || paint.color.a <= 0.0f) return;
  const std::array<glm::vec2, 4> corners = rectCorners(center, size, rotationDegrees);
  DrawCommand& c = push(DrawCommand::Kind::Image, paint);
  c.points.assign(corners.begin(), corners.end());
  c.image = std::move(image);
  c.uv = uv;
}

void DrawList::text(std::string_view text, glm::vec2 anchor, float height, const Paint& paint,
                    glm::vec2 pivot) {
  if (text.empty() || height <= 0.0f || paint.color.a <= 0.0f) return;
  DrawCommand& c = push(DrawCommand::Kind::Text, paint);
  c.points.assign(1, anchor);
  c.text.assign(text);
  c.textHeight = height;
  c.pivot = pivot;
}

std::vector<DrawCommand> DrawList::take() {
  std::vector<DrawCommand> out = std::move(commands_);
  commands_ = {};
  clear();
  return out;
}

void DrawList::clear() {
  recycle(commands_);
  nextSequence_ = 0;
}

void DrawList::recycle(std::vector<DrawCommand>& used) {
  for (DrawCommand& c : used) {
    c.points.clear();
    c.image.reset();
    c.uv = {};
    c.text.clear();
    c.textHeight = 0.0f;
    c.pivot = {0.5f, 0.5f};
    spare_.push_back(std::move(c));
  }
  used.clear();
}

}  // namespace engine
