#pragma once

#include <glm/vec2.hpp>

namespace engine {

class Collider;

// Where a ray met a collider. A ray that starts inside a collider hits it at distance 0, with
// the normal against the ray.
struct RayHit {
  Collider* collider = nullptr;
  glm::vec2 point{0.0f};
  glm::vec2 normal{0.0f};
  float distance = 0.0f;  // world units from the ray's origin
};

}  // namespace engine
