#pragma once

namespace rodove::sdk {

// How a level was started or ended, as the level hooks and the event log take it.
enum class LevelPassStatus {
  Play = 0,
  PlayRe = 1,
  PlayAgain = 2,
  Win = 3,
  WinAgain = 4,
  Lose = 5,
  LoseAgain = 6,
  Skip = 7,
  End4Re = 8,
  EndOther = 9,
};

enum class TypeDif { Easy = 0, Normal = 1, Hard = 2 };

}  // namespace rodove::sdk
