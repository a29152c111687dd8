#pragma once

#include <array>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

// Turns shapes into triangle lists (three points per triangle) so every backend draws one
// kind of geometry. Units are whatever the caller uses; nothing here knows about pixels.

// Enough segments that a circle as tall as the screen shows no visible facets.
inline constexpr int kCircleSegments = 64;

// The fewest segments that keep a circle of this radius in pixels within a tenth of a pixel
// of round (at least 8, at most kCircleSegments): a joint of a figure needs 8, a wheel the
// height of the screen the most.
int circleSegmentsFor(float radiusPixels);

// The corners of a rectangle turned `rotationDegrees` counter-clockwise about its centre:
// bottom-left, bottom-right, top-right, top-left (for y up).
std::array<glm::vec2, 4> rectCorners(glm::vec2 center, glm::vec2 size, float rotationDegrees);

std::vector<glm::vec2> circlePoints(glm::vec2 center, float radius, int segments = kCircleSegments);
// The same points in place of what `points` held, keeping its storage.
void setCirclePoints(std::vector<glm::vec2>& points, glm::vec2 center, float radius,
                     int segments = kCircleSegments);

// A simple polygon (convex or not, either winding) by ear clipping. Self-intersecting input
// gets a best effort (the rest is fanned) instead of a hang.
void appendPolygon(std::vector<glm::vec2>& triangles, std::span<const glm::vec2> points);

// A band of `thickness` along the points. Segments are lengthened by half the thickness at
// joins (and at the ends of a closed outline), which fills right-angle corners exactly.
void appendPolyline(std::vector<glm::vec2>& triangles, std::span<const glm::vec2> points,
                    float thickness, bool closed);

}  // namespace engine
