#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "game/boss/renek/renek.hpp"
#include "match/data/data_manager.hpp"
#include "tests/game/boss/boss_level_match.hpp"

namespace {

// Boss level 4, Renek's dunes, played as the boss mode plays it.
class RenekMatchTest : public boss_test::BossLevelMatch<Battle::Renek> {
 protected:
  void SetUp() override {
    BossLevelMatch::SetUp();
    Play(4, Battle::Stats(30, 12, 12));
  }
};

TEST_F(RenekMatchTest, APlayerWhoStandsAndNeverStrikesLosesTheMatch) {
  // Into the arena, then rooted there: not one who walks up to him, since a target kept that
  // close sends him running on past it.
  hold(engine::Key::D);
  for (int frame = 0; frame < 60 * 20 && !boss->isActive; ++frame) step();
  hold(engine::Key::Unknown);
  ASSERT_TRUE(boss->isActive);
  for (int frame = 0; frame < 60 * 360 && !game->finishLevel; ++frame) step();
  ExpectTheLoss();
}

TEST_F(RenekMatchTest, APlayerWhoStrikesAndStepsBackFromHisCutsBeatsHim) {
  const int coins = Battle::DataManager::coin();
  // His cuts are the blows to step back from; the dashes come too fast to dodge on foot.
  StrikeAndBackOff(
      [this] {
        const Battle::AIAction* head = boss->queueAction.Head();
        return head == &boss->attack1 || head == &boss->attack3;
      },
      4.2f);
  ExpectTheWin(coins);
}

}  // namespace
