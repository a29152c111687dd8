#pragma once

#include "engine/anim/tween.hpp"
#include "engine/core/component.hpp"
#include "game/common/match_pause_watch.hpp"

namespace engine {
class Transform;
}

namespace Battle {

// A saw that spins for ever and travels back and forth between two anchors: after
// `delayTime` to the end over `timeMoveDuration`, then after `delayTime` back to the start
// the same way, both at constant speed in its parent's space. The hitbox is authored on the
// saw. The match pause holds it where it stands. Main thread.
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
  // Holds the spin and the travel through the match pause.
  void update() override;

 private:
  void Travel(bool toEnd);

  engine::TweenRef spin_;
  engine::TweenRef travel_;
  MatchPauseWatch pause_;
};

}  // namespace Battle
