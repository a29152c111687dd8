#include "game/boss/timed_animation_action.hpp"

#include <utility>

#include "game/boss/boss.hpp"

namespace Battle {

TimedAnimationAction::TimedAnimationAction(Boss* boss, std::string animationName, float actionTime,
                                           float fade)
    : BossAction(boss),
      boss(boss),
      animationName(std::move(animationName)),
      actionTime(actionTime),
      fade(fade) {}

void TimedAnimationAction::OnActionEnter() {
  actionTimer = actionTime;
  boss->PlayAction(animationName, fade);
}

void TimedAnimationAction::UpdateLogic(float deltaTime) {
  actionTimer -= deltaTime;
  if (actionTimer <= 0.0f) ExitAction();
}

}  // namespace Battle
