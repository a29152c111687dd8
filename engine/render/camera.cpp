#include "engine/render/camera.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/statics.hpp"
#include "engine/render/screen.hpp"

namespace engine {
namespace {

// A zero or negative size would divide by zero; the view stays finite instead.
constexpr float kMinSize = 1e-4f;

// Every live camera, in creation order.
std::vector<Camera*>& cameras() {
  // Being local, the list is built on first use, even by a camera constructed during static
  // initialization; the reset hook is registered once with it.
  static std::vector<Camera*> all;
  static const bool registered = Statics::onReset([] { all.clear(); });
  (void)registered;
  return all;
}

}  // namespace

Camera::Camera() {
  cameras().push_back(this);
}

Camera::~Camera() {
  std::erase(cameras(), this);
}

float Camera::aspect() {
  return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

float Camera::halfWidth() const {
  const float view = std::max(viewport.width, kMinSize) / std::max(viewport.height, kMinSize);
  return std::max(size, kMinSize) * aspect() * view;
}

float Camera::pixelsPerUnit() const {
  return static_cast<float>(Screen::height()) * std::max(viewport.height, kMinSize) /
         (2.0f * std::max(size, kMinSize));
}

glm::vec2 Camera::viewportCenter() const {
  return {static_cast<float>(Screen::width()) * (viewport.x + viewport.width * 0.5f),
          static_cast<float>(Screen::height()) * (viewport.y + viewport.height * 0.5f)};
}

glm::vec2 Camera::center() const {
  const glm::vec3 p = gameObject().position();
  return {p.x, p.y};
}

glm::vec2 Camera::worldToScreen(glm::vec2 world) const {
  return (world - center()) * pixelsPerUnit() + viewportCenter();
}

glm::vec2 Camera::screenToWorld(glm::vec2 screen) const {
  return (screen - viewportCenter()) / pixelsPerUnit() + center();
}

Camera* Camera::main() {
  Camera* first = nullptr;
  for (Camera* c : cameras()) {
    if (!c->isActiveAndEnabled()) continue;
    // A tagged camera wins at once, even over an untagged one created earlier.
    if (c->gameObject().tag == kMainTag) return c;
    if (!first) first = c;
  }
  return first;
}

}  // namespace engine
