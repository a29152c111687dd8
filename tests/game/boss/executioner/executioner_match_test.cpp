#include <gtest/gtest.h>

#include "game/boss/executioner/executioner.hpp"
#include "match/data/data_manager.hpp"
#include "tests/game/boss/boss_level_match.hpp"

namespace {

// Boss level 6, the Executioner's keep, played as the boss mode plays it.
class ExecutionerMatchTest : public boss_test::BossLevelMatch<Battle::Executioner> {
 protected:
  void SetUp() override {
    BossLevelMatch::SetUp();
    Play(6, Battle::Stats(36, 15, 15));
  }
};

TEST_F(ExecutionerMatchTest, APlayerWhoOnlyWalksUpToItLosesTheMatch) {
  OnlyWalkUp();
  ExpectTheLoss();
}

TEST_F(ExecutionerMatchTest, APlayerWhoStrikesBetweenItsBlowsBeatsIt) {
  const int coins = Battle::DataManager::coin();
  // Every action of its is a blow to stand clear of: it is struck between them.
  StrikeAndBackOff([this] { return !boss->queueAction.Empty(); }, 8.0f);
  ExpectTheWin(coins);
}

}  // namespace
