#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

// Every shown UI object at a screen point whose graphic takes the pointer, topmost first:
// what a press there would land on before it reaches the world. Main thread.
std::vector<engine::GameObject*> uiHitsAt(const engine::Scene& scene, glm::vec2 screenPoint);
