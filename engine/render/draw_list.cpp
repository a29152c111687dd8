/*
 * Records a frame's drawing as a list of commands. Filled and outlined shapes and lines become
 * triangles here, at submission, while images and text keep their own data for later resolving.
 * Everything passes through push(), which numbers the commands in the order they arrive.
 * Submissions with nothing to show are dropped before they get a number.
 */
#include "engine/render/draw_list.hpp"

#include <utility>

#include "engine/render/tessellate.hpp"

namespace engine {

// The reference holds only until the next push, which may move the commands to new storage, so
// callers fill in the rest straight away.
DrawCommand& DrawList::push(DrawCommand::Kind kind, const Paint& paint) {
  DrawCommand& c = commands_.emplace_back();
  c.kind = kind;
  c.paint = paint;
  c.sequence = nextSequence_++;
  return c;
}

void DrawList::pushTriangles(std::vector<glm::vec2> triangles, const Paint& paint) {
  // Shapes that tessellate to nothing end here, so callers need not check for an empty result.
  if (triangles.empty() || paint.color.a <= 0.0f) return;
  push(DrawCommand::Kind::Triangles, paint).points = std::move(triangles);
}

void DrawList::fillRect(glm::vec2 center, glm::vec2 size, float rotationDegrees,
                        const Paint& paint) {
  fillPolygon(rectCorners(center, size, rotationDegrees), paint);
}

void DrawList::outlineRect(glm::vec2 center, glm::vec2 size, float rotationDegrees, float thickness,
                           const Paint& paint) {
  outlinePolygon(rectCorners(center, size, rotationDegrees), thickness, paint);
}

void DrawList::fillCircle(glm::vec2 center, float radius, const Paint& paint) {
  // Zero and negative radii draw nothing.
  if (radius <= 0.0f) return;
  fillPolygon(circlePoints(center, radius), paint);
}

void DrawList::outlineCircle(glm::vec2 center, float radius, float thickness, const Paint& paint) {
  if (radius <= 0.0f) return;
  outlinePolygon(circlePoints(center, radius), thickness, paint);
}

void DrawList::line(glm::vec2 from, glm::vec2 to, float thickness, const Paint& paint) {
  const glm::vec2 points[2] = {from, to};
  polyline(points, thickness, paint);
}

void DrawList::polyline(std::span<const glm::vec2> points, float thickness, const Paint& paint) {
  std::vector<glm::vec2> triangles;
  // The last argument leaves the chain open; outlinePolygon passes true to join the last point to
  // the first.
  appendPolyline(triangles, points, thickness, false);
  pushTriangles(std::move(triangles), paint);
}

void DrawList::fillPolygon(std::span<const glm::vec2> points, const Paint& paint) {
  std::vector<glm::vec2> triangles;
  appendPolygon(triangles, points);
  pushTriangles(std::move(triangles), paint);
}

void DrawList::outlinePolygon(std::span<const glm::vec2> points, float thickness,
                              const Paint& paint) {
  std::vector<glm::vec2> triangles;
  appendPolyline(triangles, points, thickness, true);
  pushTriangles(std::move(triangles), paint);
}

void DrawList::image(std::shared_ptr<const Image> image, glm::vec2 center, glm::vec2 size,
                     float rotationDegrees, const Paint& paint, const UvRect& uv) {
  if (!image || paint.color.a <= 0.0f) return;
  DrawCommand& c = push(DrawCommand::Kind::Image, paint);
  // These corners must follow the order DrawCommand sets for images, since `uv` is matched to
  // them.
  c.points = rectCorners(center, size, rotationDegrees);
  c.image = std::move(image);
  c.uv = uv;
}

void DrawList::text(std::string_view text, glm::vec2 anchor, float height, const Paint& paint,
                    glm::vec2 pivot) {
  if (text.empty() || height <= 0.0f || paint.color.a <= 0.0f) return;
  DrawCommand& c = push(DrawCommand::Kind::Text, paint);
  c.points = {anchor};
  // The command owns a copy, so the caller's text may go away before the frame is drawn.
  c.text = std::string(text);
  c.textHeight = height;
  c.pivot = pivot;
}

std::vector<DrawCommand> DrawList::take() {
  std::vector<DrawCommand> out = std::move(commands_);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly; this also restarts
  // the numbering at 0 for the next batch.
  clear();
  return out;
}

void DrawList::clear() {
  commands_.clear();
  nextSequence_ = 0;
}

}  // namespace engine
