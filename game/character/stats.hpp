#pragma once

namespace Battle {

// The progression levels of a fighter. Saved with the user data and built for spawned
// enemies; the fighting numbers they give come from CharacterStats.
struct Stats {
  int level = 1;
  int healthLevel = 1;
  int strengthLevel = 1;

  Stats() = default;
  Stats(int level, int healthLevel, int strengthLevel);

  bool operator==(const Stats&) const = default;
};

}  // namespace Battle
