#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "game/character/character_match_info.hpp"

namespace Battle {

class ScoreBoardElement;

// The in-game ranking of a campaign match: one row per fighter's record, the fighters still in
// the match first and, among them, the higher score first. Decides who wins at time up and
// gives the final ranking to the result screen. A panel of the in-game screen. Main thread.
class ScoreBoard : public engine::Component {
 public:
  // The row template: a UI layout built once per row.
  std::string rowTemplate = "ui/score_board_row.json";
  // Rows in display order.
  std::vector<ScoreBoardElement*> elements;

  // Replaces the rows by one per record, in the given order, ranked from 1.
  void InitializeScoreBoard(const std::vector<CharacterMatchInfo>& allPlayer);
  // The rows of that fighter take its record; then the rows are ordered again: living before
  // out, the higher score first, and rows equal in both keep the order they had, so a tie
  // never moves anybody. Each row gets its new place and rank.
  void UpdateScoreBoard(const CharacterMatchInfo& newInfo);
  // The first row is that fighter's.
  bool CheckScore(int id) const;
  // The records in display order, the first one marked as the winner and no other.
  std::vector<CharacterMatchInfo> GetScoreBoardChart();

 private:
  ScoreBoardElement* BuildRow();
  void PlaceRows();
};

}  // namespace Battle
