#pragma once

#include "engine/core/component.hpp"

namespace engine {
class Transform;
}

namespace Battle {

// A saw that spins for ever and travels back and forth between two anchors: after
// `delayTime` to the end over `timeMoveDuration`, then after `delayTime` back to the start
// the same way, both at constant speed in its parent's space. The hitbox is authored on the
// saw. Main thread.
class ItemSawTrap : public engine::Component {
 public:
  // Seconds per full turn.
  float timeRotate = 0.25f;
  float timeMoveDuration = 2.0f;
  float delayTime = 1.0f;
  engine::Transform* SawAnchor = nullptr;
  // Their local positions are the two ends of the path.
  engine::Transform* StartAnchor = nullptr;
  engine::Transform* EndAnchor = nullptr;

 protected:
  void start() override;

 private:
  void Travel(bool toEnd);
};

}  // namespace Battle
