#pragma once

#include <glm/vec3.hpp>

namespace Battle {

// Moves `current` toward `target` like a critically damped spring that takes about
// `smoothTime` seconds to get there, without overshooting it; `velocity` carries the spring's
// state from one call to the next. No speed limit. `deltaTime` of 0 changes nothing.
glm::vec3 CriticallyDampedStep(const glm::vec3& current, const glm::vec3& target,
                               glm::vec3& velocity, float smoothTime, float deltaTime);

}  // namespace Battle
