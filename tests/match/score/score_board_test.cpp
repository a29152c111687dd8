/*
 * Checks how the score board ranks fighters and replaces its rows. A change goes in through
 * GameManager::UpdateScoreBoard as a copy of a row's own record with a new score and life count.
 * The result is read back from the board's rows, which stand in rank order, so the tests compare
 * lists of ids: 100 is the player, 101 to 103 are the others.
 */
#include "match/score/score_board.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_rect.hpp"
#include "engine/ui/ui_text.hpp"
#include "match/flow/game_manager.hpp"
#include "match/score/score_board_element.hpp"
#include "match/ui/game_ui_builder.hpp"
#include "match/ui/ingame_screen.hpp"
#include "match/ui/ui_manager.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using Battle::CharacterMatchInfo;

class ScoreBoardTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Battle::UIManager& ui = Battle::GameUiBuilder::Build(scene());
    ui.Initialize();
    ui.ActiveScreen(Battle::ScreenName::INGAME, true, false);
    board =
        dynamic_cast<Battle::IngameScreen*>(ui.GetScreen(Battle::ScreenName::INGAME))->scoreBoard;
    // update() goes through GameManager::Instance(), so the manager must exist before a test
    // changes a score.
    scene().create("GameManager").add<Battle::GameManager>();
    std::vector<CharacterMatchInfo> records;
    const char* names[] = {"YOU", "Jake", "Rider09", "Kai9s"};
    for (int i = 0; i < 4; ++i) {
      CharacterMatchInfo r(100 + i, names[i]);
      r.isPlayer = i == 0;
      r.lifeCount = 3;
      r.skin.skinName = i == 0 ? "Base" : "Red";
      records.push_back(r);
    }
    board->InitializeScoreBoard(records);
    step();
  }

  // Starts from the row's current record, so name, skin and player flag stay as they are. isDie is
  // worked out from the lives, which keeps the two in agreement; an unknown id fails the test and
  // gives a default record.
  CharacterMatchInfo record(int id, int score, int lives = 3) const {
    for (auto* row : board->elements) {
      if (row->info.id != id) continue;
      CharacterMatchInfo r = row->info;
      r.score = score;
      r.lifeCount = lives;
      r.isDie = lives <= 0;
      return r;
    }
    ADD_FAILURE() << "no row " << id;
    return {};
  }
  void update(int id, int score, int lives = 3) {
    Battle::GameManager::Instance()->UpdateScoreBoard(record(id, score, lives));
  }
  std::vector<int> order() const {
    std::vector<int> ids;
    for (auto* row : board->elements) ids.push_back(row->info.id);
    return ids;
  }

  Battle::ScoreBoard* board = nullptr;
};

TEST_F(ScoreBoardTest, RowsStartInTheGivenOrderWithThePlayerFirst) {
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(order(), (std::vector<int>{100, 101, 102, 103}));
  // CheckScore tells whether that id holds the top row.
  EXPECT_TRUE(board->CheckScore(100));
  EXPECT_FALSE(board->CheckScore(101));
  for (std::size_t i = 0; i < board->elements.size(); ++i) {
    SCOPED_TRACE(i);
    Battle::ScoreBoardElement& row = *board->elements[i];
    EXPECT_EQ(row.rankNumber->text, std::to_string(i + 1));
    EXPECT_EQ(row.score->text, "0");
    EXPECT_EQ(row.characterName->text, row.info.characterName);
    EXPECT_FALSE(row.deathMask->activeSelf());
    EXPECT_EQ(row.lifeCount->transform().children().size(), 3u);
    EXPECT_EQ(row.transform().parent(), &board->transform());
  }
  // The player's row stands out, and the rows stand one under the other.
  EXPECT_NE(board->elements[0]->imgBg->color(), board->elements[1]->imgBg->color());
  EXPECT_EQ(board->elements[1]->imgBg->color(), board->elements[2]->imgBg->color());
  EXPECT_NE(board->elements[0]->icon->color(), board->elements[1]->icon->color());
  const float top0 = board->elements[0]->gameObject().get<engine::UiRect>()->canvasRect().y;
  const float top1 = board->elements[1]->gameObject().get<engine::UiRect>()->canvasRect().y;
  // Canvas y grows upwards, so the larger value belongs to the upper row.
  EXPECT_GT(top0, top1);
}

TEST_F(ScoreBoardTest, TheHigherScoreRanksFirstAndTiesKeepTheirPlaces) {
  update(102, 200);
  EXPECT_EQ(order(), (std::vector<int>{102, 100, 101, 103}));
  EXPECT_EQ(board->elements[0]->rankNumber->text, "1");
  EXPECT_EQ(board->elements[0]->score->text, "200");
  // A tie never moves the fighters already there, however often the board is sorted again.
  update(103, 200);
  // 103 passes the two fighters with 0 but stops behind 102, which had 200 first.
  EXPECT_EQ(order(), (std::vector<int>{102, 103, 100, 101}));
  for (int i = 0; i < 10; ++i) update(102, 200);
  EXPECT_EQ(order(), (std::vector<int>{102, 103, 100, 101}));
  // 100 is already third, so reaching the same 200 moves nobody, and sharing the top score does
  // not make it the leader.
  update(100, 200);
  EXPECT_EQ(order(), (std::vector<int>{102, 103, 100, 101}));
  EXPECT_FALSE(board->CheckScore(100));
}

TEST_F(ScoreBoardTest, AFighterOutOfLivesRanksBelowEveryLivingOne) {
  update(101, 400);
  update(102, 200);
  EXPECT_EQ(order(), (std::vector<int>{101, 102, 100, 103}));
  // Two lives left: the second life mark stays and the third is hidden.
  update(101, 400, 2);
  Battle::ScoreBoardElement* row = board->elements[0];
  EXPECT_TRUE(row->lifeCount->transform().child(1)->gameObject().activeSelf());
  EXPECT_FALSE(row->lifeCount->transform().child(2)->gameObject().activeSelf());
  update(101, 400, 0);
  // 101 falls from first to last in spite of its 400 points, because being alive counts before the
  // score.
  EXPECT_EQ(order(), (std::vector<int>{102, 100, 103, 101}));
  EXPECT_TRUE(board->elements[3]->deathMask->activeSelf());
  EXPECT_EQ(board->elements[3]->rankNumber->text, "4");
  // Two out: the higher score of them first, both below the living.
  update(103, 600, 0);
  // 103 has 600 against 400 for 101, yet stays behind 100, which is alive with 0.
  EXPECT_EQ(order(), (std::vector<int>{102, 100, 103, 101}));
  EXPECT_TRUE(board->CheckScore(102));
}

// The player has the highest score, 400, but no lives, so 101 with 200 leads the chart and gets
// the winner mark. The player ends behind 102 and 103 too, which are alive with 0.
TEST_F(ScoreBoardTest, TheChartMarksTheTopRowAsTheWinnerEvenWhenThePlayerLost) {
  update(101, 200);
  update(100, 400, 0);
  const std::vector<CharacterMatchInfo> chart = board->GetScoreBoardChart();
  ASSERT_EQ(chart.size(), 4u);
  EXPECT_EQ(chart[0].id, 101);
  EXPECT_TRUE(chart[0].isWinner);
  for (std::size_t i = 1; i < chart.size(); ++i) EXPECT_FALSE(chart[i].isWinner) << i;
  EXPECT_EQ(chart[3].id, 100);
}

TEST_F(ScoreBoardTest, ANewMatchReplacesTheRows) {
  Battle::ScoreBoardElement* old = board->elements[0];
  board->InitializeScoreBoard({CharacterMatchInfo(7, "Solo")});
  ASSERT_EQ(board->elements.size(), 1u);
  // The old row is read straight after the change, with no step() in between, while its object can
  // still be asked whether it is destroyed.
  EXPECT_TRUE(old->gameObject().isDestroyed());
  EXPECT_TRUE(board->CheckScore(7));
  // An empty list is allowed: no row is left to lead and the chart is empty.
  board->InitializeScoreBoard({});
  EXPECT_FALSE(board->CheckScore(7));
  EXPECT_TRUE(board->GetScoreBoardChart().empty());
}

}  // namespace
