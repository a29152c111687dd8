#include "match/score/score_board.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_layout.hpp"
#include "engine/ui/ui_rect.hpp"
#include "engine/ui/ui_text.hpp"
#include "match/score/score_board_element.hpp"
#include "match/ui/widget_binder.hpp"

namespace Battle {
namespace {

// The row backgrounds: the player's row stands out in blue.
const engine::Color kPlayerRow = engine::Color::hex(0x2F6FD0);
const engine::Color kOtherRow = engine::Color::hex(0x1B1F2A);
// Fighters behind the board stay in sight.
constexpr float kRowAlpha = 0.75f;
// Space between two rows, canvas units.
constexpr float kRowGap = 4.0f;

engine::Color withAlpha(engine::Color c, float a) {
  c.a = a;
  return c;
}

}  // namespace

void ScoreBoard::InitializeScoreBoard(const std::vector<CharacterMatchInfo>& allPlayer) {
  // The old row objects are destroyed before the list is cleared, as the list is what leads to
  // them.
  for (ScoreBoardElement* row : elements) {
    if (row) gameObject().scene().destroy(row->gameObject());
  }
  elements.clear();
  for (const CharacterMatchInfo& info : allPlayer) {
    ScoreBoardElement* row = BuildRow();
    row->Initialize(info);
    elements.push_back(row);
  }
  // Placed once, after the last row is in.
  PlaceRows();
}

ScoreBoardElement* ScoreBoard::BuildRow() {
  engine::Scene& scene = gameObject().scene();
  engine::GameObject* root = engine::UiLayout::buildFromAsset(scene, &transform(), rowTemplate);
  // A bare object stands in for a template that cannot be built, so the caller always gets a row.
  // It needs the rect, since PlaceRows skips the offset of a row without one.
  if (!root) {
    root = &scene.create("Row", &transform());
    root->add<engine::UiRect>();
  }
  auto& row = root->add<ScoreBoardElement>();
  WidgetBinder from(*root, rowTemplate);
  row.imgBg = &from.Widget<engine::UiImage>("");
  row.rankNumber = &from.Widget<engine::UiText>("Rank");
  row.icon = &from.Widget<engine::UiImage>("Icon");
  row.characterName = &from.Widget<engine::UiText>("Name");
  row.score = &from.Widget<engine::UiText>("Score");
  row.lifeCount = &from.Object("Lives");
  row.deathMask = &from.Object("DeathMask");
  // The player's colour comes first, the others' second.
  row.sprBg = {withAlpha(kPlayerRow, kRowAlpha), withAlpha(kOtherRow, kRowAlpha)};
  return &row;
}

void ScoreBoard::UpdateScoreBoard(const CharacterMatchInfo& newInfo) {
  for (ScoreBoardElement* row : elements) {
    // An id that no row has changes no record; the rows are still sorted and placed, with the same
    // result.
    if (row->info.id == newInfo.id) row->UpdateScore(newInfo);
  }
  // One stable sort on both keys: fighters equal in both keep their places.
  std::stable_sort(elements.begin(), elements.end(),
                   [](const ScoreBoardElement* a, const ScoreBoardElement* b) {
                     // Being out outweighs the score: a living fighter with 2 points stands above
                     // one who is out with 9.
                     if (a->info.isDie != b->info.isDie) return !a->info.isDie;
                     return a->info.score > b->info.score;
                   });
  PlaceRows();
}

void ScoreBoard::PlaceRows() {
  float y = 0.0f;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    ScoreBoardElement& row = *elements[i];
    // The sibling order follows the list too, so the scene's hierarchy and the ranking agree.
    row.transform().setSiblingIndex(static_cast<int>(i));
    if (auto* rect = row.gameObject().get<engine::UiRect>()) {
      // Rows go downwards, each by the heights above it: with rows 40 high the offsets are 0, -46
      // and -92. The sideways offset is kept.
      rect->setOffset({rect->offset().x, -y});
      y += rect->size.y + kRowGap;
    }
    // Outside the rect check, so a row without a rect still gets its rank, counted from 1.
    row.UpdateRank(static_cast<int>(i) + 1);
  }
}

bool ScoreBoard::CheckScore(int id) const {
  // An empty board has no leader, so the answer is false for each id.
  return !elements.empty() && elements.front()->info.id == id;
}

std::vector<CharacterMatchInfo> ScoreBoard::GetScoreBoardChart() {
  std::vector<CharacterMatchInfo> chart;
  for (ScoreBoardElement* row : elements) {
    // An earlier call may have marked a row that has since lost the lead, so the marks are cleared
    // before the records are copied.
    row->info.isWinner = false;
    chart.push_back(row->info);
  }
  if (!chart.empty()) {
    // The chart holds copies, so the winner is marked in both the copy and the row's own record.
    chart.front().isWinner = true;
    elements.front()->info.isWinner = true;
  }
  return chart;
}

}  // namespace Battle
