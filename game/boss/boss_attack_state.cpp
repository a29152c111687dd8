#include "game/boss/boss_attack_state.hpp"

#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "game/boss/boss.hpp"
#include "game/character/ai_action.hpp"

namespace Battle {

BossAttackState::BossAttackState(Boss* boss, State* idle, std::string stateName)
    : State(boss, std::move(stateName)), boss(boss), idle(idle) {}

void BossAttackState::EnterState() {
  timer = 0.0f;
  if (standOnEnter) boss->SetVelocityX(0.0f);
  engine::Collider* target = boss->FirstTarget();
  if (!target) {
    if (idle) boss->SwitchState(*idle);
    return;
  }
  if (lockOnEnter) boss->HandleLockTarget(target->transform(), 1.0f);
  if (!Engage(*target)) return;
  const AttackLine* line = plan.Pick(boss->SquaredDistanceTo(*target));
  if (!line) return;
  if (line->actions.empty()) {
    if (line->switchTo) boss->SwitchState(*line->switchTo);
    return;
  }
  if (Boss::logStates && !line->note.empty()) engine::logDebug(line->note);
  Aim(*target);
  for (AIAction* action : line->actions) boss->AddAction(Queued(*action));
  timer = line->recover;
}

void BossAttackState::UpdateLogic() {
  timer -= static_cast<float>(engine::Time::deltaTime());
  if (timer <= 0.0f && idle) boss->SwitchState(*idle);
}

}  // namespace Battle
