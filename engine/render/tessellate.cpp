#include "engine/render/tessellate.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

namespace engine {
namespace {

float cross(glm::vec2 a, glm::vec2 b) {
  return a.x * b.y - a.y * b.x;
}

float signedArea(std::span<const glm::vec2> p) {
  float area = 0.0f;
  for (std::size_t i = 0; i < p.size(); ++i) area += cross(p[i], p[(i + 1) % p.size()]);
  return area * 0.5f;
}

bool insideTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  // Counter-clockwise triangle; points on an edge count as inside so that a vertex touching
  // the candidate ear blocks it.
  return cross(b - a, p - a) >= 0.0f && cross(c - b, p - b) >= 0.0f && cross(a - c, p - c) >= 0.0f;
}

void appendTriangle(std::vector<glm::vec2>& out, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  out.push_back(a);
  out.push_back(b);
  out.push_back(c);
}

void appendQuad(std::vector<glm::vec2>& out, glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d) {
  appendTriangle(out, a, b, c);
  appendTriangle(out, a, c, d);
}

// At least three corners.
bool isConvex(std::span<const glm::vec2> p) {
  bool positive = false;
  bool negative = false;
  // The corners come round as a window of three, without a division per corner: this runs
  // for every circle drawn.
  const std::size_t n = p.size();
  glm::vec2 a = p[0];
  glm::vec2 b = p[1];
  for (std::size_t i = 0; i < n && !(positive && negative); ++i) {
    const glm::vec2 c = p[i + 2 < n ? i + 2 : i + 2 - n];
    const float turn = cross(b - a, c - b);
    positive = positive || turn > 0.0f;
    negative = negative || turn < 0.0f;
    a = b;
    b = c;
  }
  return !(positive && negative);
}

glm::vec2 onUnitCircle(int i, int segments) {
  const float a =
      2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
  return glm::vec2{std::cos(a), std::sin(a)};
}

// Every count up to the common one reads a table made once: circles are drawn by the hundred
// each frame, and figures draw theirs with fewer corners.
const std::vector<glm::vec2>& unitCircle(int segments) {
  static const std::vector<std::vector<glm::vec2>> tables = [] {
    std::vector<std::vector<glm::vec2>> all(kCircleSegments + 1);
    for (int n = 3; n <= kCircleSegments; ++n) {
      for (int i = 0; i < n; ++i) all[static_cast<std::size_t>(n)].push_back(onUnitCircle(i, n));
    }
    return all;
  }();
  return tables[static_cast<std::size_t>(segments)];
}

}  // namespace

int circleSegmentsFor(float radiusPixels) {
  // A chord of n segments strays r (1 - cos(pi / n)) from the circle: a tenth of a pixel.
  constexpr float kMaxStrayPixels = 0.1f;
  constexpr int kFewestSegments = 8;
  if (!(radiusPixels > kMaxStrayPixels)) return kFewestSegments;
  const float halfAngle = std::acos(1.0f - kMaxStrayPixels / radiusPixels);
  if (!(halfAngle > 0.0f)) return kCircleSegments;
  const float segments = std::ceil(std::numbers::pi_v<float> / halfAngle);
  return segments >= kCircleSegments ? kCircleSegments
                                     : std::max(kFewestSegments, static_cast<int>(segments));
}

std::array<glm::vec2, 4> rectCorners(glm::vec2 center, glm::vec2 size, float rotationDegrees) {
  // Nearly every rectangle drawn stands upright: no angle to turn by.
  const float rad = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
  const float c = rotationDegrees == 0.0f ? 1.0f : std::cos(rad);
  const float s = rotationDegrees == 0.0f ? 0.0f : std::sin(rad);
  const glm::vec2 h = size * 0.5f;
  const glm::vec2 local[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
  std::array<glm::vec2, 4> corners;
  for (std::size_t i = 0; i < 4; ++i) {
    corners[i] =
        center + glm::vec2{local[i].x * c - local[i].y * s, local[i].x * s + local[i].y * c};
  }
  return corners;
}

std::vector<glm::vec2> circlePoints(glm::vec2 center, float radius, int segments) {
  std::vector<glm::vec2> points;
  setCirclePoints(points, center, radius, segments);
  return points;
}

void setCirclePoints(std::vector<glm::vec2>& points, glm::vec2 center, float radius, int segments) {
  if (segments < 3) segments = 3;
  points.clear();
  points.reserve(static_cast<std::size_t>(segments));
  if (segments <= kCircleSegments) {
    for (const glm::vec2& u : unitCircle(segments)) points.push_back(center + radius * u);
    return;
  }
  for (int i = 0; i < segments; ++i) points.push_back(center + radius * onUnitCircle(i, segments));
}

void appendPolygon(std::vector<glm::vec2>& out, std::span<const glm::vec2> points) {
  if (points.size() < 3) return;
  // Rectangles and circles, nearly everything drawn, are convex: a fan is exact and linear.
  if (isConvex(points)) {
    out.reserve(out.size() + (points.size() - 2) * 3);
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
      appendTriangle(out, points[0], points[i], points[i + 1]);
    }
    return;
  }
  // Kept between calls: a figure's concave outlines come by the dozen each frame.
  thread_local std::vector<glm::vec2> ring;
  ring.assign(points.begin(), points.end());
  if (signedArea(ring) < 0.0f) std::reverse(ring.begin(), ring.end());

  // O(n^2) ear clipping: the game's polygons have a handful of points.
  while (ring.size() > 3) {
    const std::size_t n = ring.size();
    bool clipped = false;
    for (std::size_t i = 0; i < n; ++i) {
      const glm::vec2 a = ring[(i + n - 1) % n];
      const glm::vec2 b = ring[i];
      const glm::vec2 c = ring[(i + 1) % n];
      if (cross(b - a, c - b) <= 0.0f) continue;  // reflex or collinear corner
      bool blocked = false;
      for (std::size_t j = 0; j < n && !blocked; ++j) {
        if (j == i || j == (i + n - 1) % n || j == (i + 1) % n) continue;
        blocked = insideTriangle(ring[j], a, b, c);
      }
      if (blocked) continue;
      appendTriangle(out, a, b, c);
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    if (!clipped) {
      // Degenerate or self-intersecting: no ear left. Fan what remains rather than loop.
      for (std::size_t i = 1; i + 1 < ring.size(); ++i) {
        appendTriangle(out, ring[0], ring[i], ring[i + 1]);
      }
      return;
    }
  }
  appendTriangle(out, ring[0], ring[1], ring[2]);
}

void appendPolyline(std::vector<glm::vec2>& out, std::span<const glm::vec2> points, float thickness,
                    bool closed) {
  if (points.size() < 2 || thickness <= 0.0f) return;
  const std::size_t segments = closed ? points.size() : points.size() - 1;
  const float half = thickness * 0.5f;
  for (std::size_t i = 0; i < segments; ++i) {
    glm::vec2 a = points[i];
    glm::vec2 b = points[(i + 1) % points.size()];
    const float length = glm::length(b - a);
    if (length <= 0.0f) continue;
    const glm::vec2 dir = (b - a) / length;
    const bool extendStart = closed || i > 0;
    const bool extendEnd = closed || i + 1 < segments;
    if (extendStart) a -= dir * half;
    if (extendEnd) b += dir * half;
    const glm::vec2 normal{-dir.y * half, dir.x * half};
    appendQuad(out, a - normal, b - normal, b + normal, a + normal);
  }
}

}  // namespace engine
