#include "match/flow/critically_damped.hpp"

#include <algorithm>

#include <glm/geometric.hpp>

namespace Battle {

glm::vec3 CriticallyDampedStep(const glm::vec3& current, const glm::vec3& target,
                               glm::vec3& velocity, float smoothTime, float deltaTime) {
  if (deltaTime <= 0.0f) return current;
  // A time below this would make the spring's frequency blow up.
  constexpr float kShortestTime = 0.0001f;
  const float omega = 2.0f / std::max(kShortestTime, smoothTime);
  const float x = omega * deltaTime;
  // The exponential decay of the exact solution, by its close rational approximation.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const glm::vec3 change = current - target;
  const glm::vec3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  glm::vec3 next = target + (change + temp) * decay;
  // Never past the target: once the step would cross it, land on it and stop.
  if (glm::dot(target - current, next - target) > 0.0f) {
    next = target;
    velocity = glm::vec3(0.0f);
  }
  return next;
}

}  // namespace Battle
