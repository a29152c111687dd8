#pragma once

#include <vector>

#include "engine/anim/easing.hpp"
#include "engine/anim/tween.hpp"
#include "engine/core/component.hpp"
#include "game/common/match_pause_watch.hpp"

namespace engine {
class Transform;
}

namespace Battle {

class Spike;

// A row of spikes that sinks slowly and shoots up again, for ever: after `timeDelayDown` the
// spikes' anchor moves to the end height over `timeDown`, then after `timeDelayUP` back to
// the start height over `timeUp`, both with `ease`. Only the local y of the anchors counts.
// The match pause holds the cycle where it stands. Main thread.
class ItemSpikeTrap : public engine::Component {
 public:
  std::vector<Spike*> spikes;
  // Given to every spike when the trap is enabled.
  int dam = 50;
  // The moving part that carries the spikes.
  engine::Transform* SpikeAnchor = nullptr;
  // Their local y are the two end heights.
  engine::Transform* StartAnchor = nullptr;
  engine::Transform* EndAnchor = nullptr;
  float timeDelayUP = 1.0f;
  float timeDelayDown = 1.0f;
  float timeUp = 0.35f;
  float timeDown = 1.5f;
  engine::Ease ease = engine::Ease::InQuart;
  engine::TweenRef twMoveUP;
  engine::TweenRef twMoveDown;

 protected:
  // Arms the spikes and starts the cycle.
  void onEnable() override;
  // Stops the cycle where it stands.
  void onDisable() override;
  // Holds the cycle through the match pause.
  void update() override;

 private:
  void MoveDown();
  void MoveUp();
  void KillTweens();

  MatchPauseWatch pause_;
};

}  // namespace Battle
