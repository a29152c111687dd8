#include "engine/render/tessellate.hpp"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

float triangleArea(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
}

float totalArea(const std::vector<glm::vec2>& triangles) {
  float area = 0.0f;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    area += triangleArea(triangles[i], triangles[i + 1], triangles[i + 2]);
  }
  return area;
}

struct PolygonCase {
  const char* name;
  std::vector<glm::vec2> points;
  float area;
};

TEST(TessellateTest, PolygonsAreCoveredExactlyOnce) {
  const PolygonCase cases[] = {
      {"triangle", {{0, 0}, {4, 0}, {0, 3}}, 6.0f},
      {"square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 4.0f},
      {"square, clockwise", {{0, 0}, {0, 2}, {2, 2}, {2, 0}}, 4.0f},
      {"L shape (concave)", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, 5.0f},
      {"arrow (concave)", {{0, 0}, {2, 1}, {4, 0}, {2, 4}}, 6.0f},
      {"collinear points on an edge", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, 4.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<glm::vec2> triangles;
    engine::appendPolygon(triangles, c.points);
    EXPECT_EQ(triangles.size() % 3, 0u);
    // A wrong triangulation of a concave shape covers area outside it, or some twice.
    EXPECT_NEAR(totalArea(triangles), c.area, 1e-4);
  }
}

TEST(TessellateTest, TooFewPointsGiveNothing) {
  std::vector<glm::vec2> triangles;
  const std::vector<glm::vec2> two = {{0, 0}, {1, 1}};
  engine::appendPolygon(triangles, two);
  engine::appendPolyline(triangles, std::vector<glm::vec2>{{0, 0}}, 1.0f, false);
  engine::appendPolyline(triangles, two, 0.0f, false);
  EXPECT_TRUE(triangles.empty());
}

TEST(TessellateTest, OutlinesAndLinesHaveTheirThickness) {
  std::vector<glm::vec2> line;
  engine::appendPolyline(line, std::vector<glm::vec2>{{0, 0}, {10, 0}}, 2.0f, false);
  EXPECT_NEAR(totalArea(line), 20.0f, 1e-4);  // open ends are not lengthened

  // A closed 4x2 outline of width 1 is the outer 5x3 box minus the inner 3x1 one; each 1x1
  // corner square is drawn by both of its sides.
  std::vector<glm::vec2> outline;
  const auto corners = engine::rectCorners({0, 0}, {4, 2}, 0.0f);
  engine::appendPolyline(outline, corners, 1.0f, true);
  EXPECT_NEAR(totalArea(outline), (5 * 3 - 3 * 1) + 4 * 1.0f, 1e-4);
}

TEST(TessellateTest, RectCornersTurnCounterClockwise) {
  const auto corners = engine::rectCorners({1, 1}, {2, 4}, 90.0f);
  ASSERT_EQ(corners.size(), 4u);
  // Bottom-left (-1, -2) turned a quarter counter-clockwise is (2, -1).
  EXPECT_NEAR(corners[0].x, 1 + 2.0f, 1e-5);
  EXPECT_NEAR(corners[0].y, 1 - 1.0f, 1e-5);
}

}  // namespace
