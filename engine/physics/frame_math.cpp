/*
 * Reduces 3-D transforms to the flat poses and maps that physics works with: one function gives a
 * body's pose, the other carries shapes into that body's frame.
 */
#include "engine/physics/frame_math.hpp"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/transform.hpp"

namespace engine {
namespace {

glm::mat4 localMatrix(const Transform& t) {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), t.localPosition);
  m *= glm::mat4_cast(t.localRotation);
  return glm::scale(m, t.localScale);
}

}  // namespace

Pose2D worldPose(const Transform& t) {
  glm::vec3 p = t.position();
  glm::vec3 xAxis = t.rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
  // An x axis pointing straight along z has no direction in the plane, so its turn is taken as 0.
  float angle = (xAxis.x == 0.0f && xAxis.y == 0.0f) ? 0.0f : std::atan2(xAxis.y, xAxis.x);
  return {{p.x, p.y}, angle};
}

Affine2 mapIntoFrame(const Transform& object, const Transform& frame) {
  glm::vec3 frameScale = frame.lossyScale();
  if (&object == &frame) {
    return {glm::mat2(frameScale.x, 0.0f, 0.0f, frameScale.y), glm::vec2(0.0f)};
  }
  glm::mat4 m(1.0f);
  // Each parent multiplies from the left, so the object's own transform applies first; the walk
  // stops before the frame itself.
  for (const Transform* t = &object; t && t != &frame; t = t->parent()) m = localMatrix(*t) * m;
  m = glm::scale(glm::mat4(1.0f), frameScale) * m;
  // Seen side-on: the xy block of the 3-D map is what the plane sees.
  return {glm::mat2(m[0][0], m[0][1], m[1][0], m[1][1]), glm::vec2(m[3][0], m[3][1])};
}

}  // namespace engine
