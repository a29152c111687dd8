#include "game/boss/timed_idle_state.hpp"

#include <utility>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "game/boss/boss.hpp"

namespace Battle {

TimedIdleState::TimedIdleState(Boss* boss, float minWait, float maxWait, std::string stateName)
    : State(boss, std::move(stateName)), boss(boss), minWait(minWait), maxWait(maxWait) {}

void TimedIdleState::EnterState() {
  timer = engine::Random::range(minWait, maxWait);
}

void TimedIdleState::UpdateLogic() {
  timer -= static_cast<float>(engine::Time::deltaTime());
  if (timer <= 0.0f) WaitOver();
}

}  // namespace Battle
