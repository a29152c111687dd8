#pragma once

#include <string>
#include <utility>

#include "game/character/skin.hpp"

namespace Battle {

// A fighter's record of the running match: lives, kills score and whether it is out. Kept by
// the fighter, shown by the score board and the result chart.
struct CharacterMatchInfo {
  int lifeCount = 0;
  bool isPlayer = false;
  bool isWinner = false;
  bool isDie = false;
  int score = 0;
  // The instance id of the fighter's controller object.
  int id = 0;
  std::string characterName;
  Skin skin;

  CharacterMatchInfo() = default;
  CharacterMatchInfo(int id, std::string characterName)
      : id(id), characterName(std::move(characterName)) {}
};

}  // namespace Battle
