#pragma once

#include <vector>

#include "engine/core/component.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Battle {

// A health bar in the world above a bot or a mob: transforms scaled on x (0..1), an optional
// follower that catches up late, and one pip per life. Main thread.
class SpriteBar : public engine::Component {
 public:
  engine::Transform* fillbar = nullptr;
  // May be null.
  engine::Transform* shrinkBar = nullptr;
  // Seconds the follower waits after a change before catching up.
  float shrinkTime = 0.5f;
  float shrinkTimer = 0.0f;
  std::vector<engine::GameObject*> lifeObjs;

  // Shows the bar with the amount (0 or less shows empty); the follower waits shrinkTime.
  void UpdateBar(float normalizeAmount);
  // Pip i shows when i < lifeCount.
  void UpdateLife(int lifeCount);
  // Hides the bar; its values are kept.
  void Deactive();

 protected:
  // Each frame: the follower's wait, then 10 % of the remaining gap per frame.
  void update() override;
};

}  // namespace Battle
