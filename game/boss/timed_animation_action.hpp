#pragma once

#include <string>

#include "game/boss/boss_action.hpp"

namespace Battle {

class Boss;

// A boss action that plays one clip and ends after a fixed time: entered, it plays
// `animationName` (fade, on the action layer, interacting) and ends once `actionTime` has run down.
// Concrete bosses give the numbers.
class TimedAnimationAction : public BossAction {
 public:
  TimedAnimationAction(Boss* boss, std::string animationName, float actionTime, float fade = 0.1f);

  Boss* boss = nullptr;
  std::string animationName;
  float actionTime = 0.0f;
  float fade = 0.1f;
  float actionTimer = 0.0f;

  void OnActionEnter() override;
  void UpdateLogic(float deltaTime) override;
};

}  // namespace Battle
