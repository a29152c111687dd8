#include "game/boss/timed_chase_state.hpp"

#include <utility>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "game/boss/boss.hpp"

namespace Battle {

TimedChaseState::TimedChaseState(Boss* boss, float minTime, float maxTime, BossReach strike,
                                 std::string stateName)
    : State(boss, std::move(stateName)),
      boss(boss),
      minTime(minTime),
      maxTime(maxTime),
      strike(strike) {}

void TimedChaseState::EnterState() {
  timer = engine::Random::range(minTime, maxTime);
}

void TimedChaseState::UpdateLogic() {
  timer -= static_cast<float>(engine::Time::deltaTime());
  if (timer <= 0.0f) {
    ChaseOver();
    return;
  }
  engine::Collider* target = boss->FirstTarget();
  if (!target) {
    TargetLost();
  } else if (strike.Holds(boss->SquaredDistanceTo(*target))) {
    ChaseOver();
  }
}

}  // namespace Battle
