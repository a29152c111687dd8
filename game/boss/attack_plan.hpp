#pragma once

#include <string_view>
#include <vector>

#include "game/boss/boss_reach.hpp"

namespace Battle {

class AIAction;
class State;

// One line of a boss's attack table. In its band the first line whose `rollBelow` is above
// the roll (0 to 99) is taken: its actions are queued in order and the attack recovers for
// `recover` seconds; a line without actions switches to `switchTo` instead.
struct AttackLine {
  int rollBelow = AttackLine::kRolls;
  std::vector<AIAction*> actions;
  float recover = 0.0f;
  State* switchTo = nullptr;
  // Written to the debug log when the line is taken (with Boss::logStates); none when empty.
  std::string_view note;

  // Rolls are whole numbers from 0 to kRolls - 1.
  static constexpr int kRolls = 100;

  // The line that queues `actions` and recovers; the line that switches state.
  static AttackLine Queue(std::vector<AIAction*> actions, float recover, int rollBelow = kRolls,
                          std::string_view note = {});
  static AttackLine Switch(State* to, int rollBelow = kRolls);
};

// The targets within `reach` and the lines a roll picks among for them.
struct AttackBand {
  BossReach reach;
  std::vector<AttackLine> lines;
};

// A boss's attack table, its bands from near to far (the last one usually BossReach::Any()):
// a target belongs to the first band that reaches it. Picking allocates nothing.
//
//   plan.bands = {{BossReach::Within(4), {AttackLine::Queue({&combo, &combo}, 2.0f, 30),
//                                         AttackLine::Queue({&fireOrb, &combo}, 2.0f, 60),
//                                         AttackLine::Queue({&combo, &laser}, 4.0f)}},
//                 {BossReach::Any(), {AttackLine::Switch(&chase, 51),
//                                     AttackLine::Queue({&fireOrb, &laser}, 4.0f)}}};
struct AttackPlan {
  std::vector<AttackBand> bands;

  // The line for a target at this squared distance; the roll is drawn only in a band of more
  // than one line. Null when no band reaches the target.
  const AttackLine* Pick(float squaredDistance) const;
  // The same with the roll given.
  const AttackLine* Pick(float squaredDistance, int roll) const;
  // The band reaching a target at this squared distance, or null.
  const AttackBand* BandFor(float squaredDistance) const;
};

}  // namespace Battle
