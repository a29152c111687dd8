#pragma once

#include <array>

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "game/character/character_match_info.hpp"

namespace engine {
class GameObject;
class UiImage;
class UiText;
}  // namespace engine

namespace Battle {

// One row of the in-game score board: a fighter's rank, skin icon, name, score, life pips and,
// once it is out, the death mask. Main thread.
class ScoreBoardElement : public engine::Component {
 public:
  engine::UiImage* icon = nullptr;
  engine::UiText* characterName = nullptr;
  engine::UiText* rankNumber = nullptr;
  engine::UiText* score = nullptr;
  CharacterMatchInfo info;
  // Row backgrounds: [0] the player's, [1] the others'.
  std::array<engine::Color, 2> sprBg{engine::Color::white(), engine::Color::white()};
  engine::UiImage* imgBg = nullptr;
  // Its children are the life pips.
  engine::GameObject* lifeCount = nullptr;
  // Shown over a fighter that is out.
  engine::GameObject* deathMask = nullptr;

  // A new row for the record: its skin's colour as the icon, score "0", its name, no death
  // mask, the player's background or the others', every pip shown.
  void Initialize(const CharacterMatchInfo& newInfo);
  void UpdateRank(int rank);
  // Takes the changed record: its score, the death mask once it is out (nothing hides it
  // again during the match), pip i shown while i < its lives.
  void UpdateScore(const CharacterMatchInfo& newInfo);
  bool CompareID(int id) const { return info.id == id; }
};

}  // namespace Battle
