#include "game/boss/attack_plan.hpp"

#include <utility>

#include "engine/core/random.hpp"

namespace Battle {

AttackLine AttackLine::Queue(std::vector<AIAction*> actions, float recover, int rollBelow,
                             std::string_view note) {
  AttackLine line;
  line.note = note;
  line.rollBelow = rollBelow;
  line.actions = std::move(actions);
  line.recover = recover;
  return line;
}

AttackLine AttackLine::Switch(State* to, int rollBelow) {
  AttackLine line;
  line.rollBelow = rollBelow;
  line.switchTo = to;
  return line;
}

const AttackBand* AttackPlan::BandFor(float squaredDistance) const {
  for (const AttackBand& band : bands) {
    if (band.reach.Holds(squaredDistance)) return &band;
  }
  return nullptr;
}

const AttackLine* AttackPlan::Pick(float squaredDistance) const {
  const AttackBand* band = BandFor(squaredDistance);
  if (!band || band->lines.empty()) return nullptr;
  if (band->lines.size() == 1) return &band->lines.front();
  return Pick(squaredDistance, engine::Random::range(0, AttackLine::kRolls));
}

const AttackLine* AttackPlan::Pick(float squaredDistance, int roll) const {
  const AttackBand* band = BandFor(squaredDistance);
  if (!band) return nullptr;
  for (const AttackLine& line : band->lines) {
    if (roll < line.rollBelow) return &line;
  }
  return nullptr;
}

}  // namespace Battle
