#pragma once

#include <array>
#include <cstdint>

#include <glm/mat2x2.hpp>
#include <glm/vec2.hpp>

namespace engine {

// A 2-D affine map: linear part, then translation. Maps a collider's local plane into the
// frame of the body it is joined to, or into the world.
struct Affine2 {
  glm::mat2 linear{1.0f};
  glm::vec2 translation{0.0f};

  glm::vec2 apply(glm::vec2 p) const { return linear * p + translation; }
  Affine2 operator*(const Affine2& inner) const {
    return {linear * inner.linear, linear * inner.translation + translation};
  }
  bool operator==(const Affine2& o) const {
    return linear == o.linear && translation == o.translation;
  }
};

// A position and a rotation (radians, counter-clockwise) in the world plane.
struct Pose2D {
  glm::vec2 position{0.0f};
  float angle = 0.0f;

  Affine2 toAffine() const;
  bool operator==(const Pose2D&) const = default;
};

// One convex piece of a collider: a quadrilateral or a circle, already mapped into a frame.
struct ShapePart {
  enum class Kind : std::uint8_t { Polygon, Circle };
  Kind kind = Kind::Polygon;
  std::array<glm::vec2, 4> points{};  // Polygon
  glm::vec2 center{0.0f};             // Circle
  float radius = 0.0f;                // Circle
};

// The pieces of one collider (a capsule has three). Their number and kinds never change for a
// given collider, so its fixtures can be reshaped in place.
struct ShapeParts {
  static constexpr int kMax = 3;
  std::array<ShapePart, kMax> parts{};
  int count = 0;

  void addBox(const Affine2& map, glm::vec2 center, glm::vec2 halfSize);
  void addCircle(const Affine2& map, glm::vec2 center, float radius);
};

}  // namespace engine
