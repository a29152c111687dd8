#include <gtest/gtest.h>

#include "game/boss/scarycrow/scary_crow.hpp"
#include "match/data/data_manager.hpp"
#include "tests/game/boss/boss_level_match.hpp"

namespace {

// Boss level 5, ScaryCrow's field, played as the boss mode plays it.
class ScaryCrowMatchTest : public boss_test::BossLevelMatch<Battle::ScaryCrow> {
 protected:
  void SetUp() override {
    BossLevelMatch::SetUp();
    Play(5, Battle::Stats(30, 12, 12));
  }
};

TEST_F(ScaryCrowMatchTest, APlayerWhoOnlyWalksUpToItLosesTheMatch) {
  OnlyWalkUp();
  ExpectTheLoss();
}

TEST_F(ScaryCrowMatchTest, APlayerWhoStrikesAndRunsFromItsChargesBeatsIt) {
  const int coins = Battle::DataManager::coin();
  // Its charge is the blow to run from; its strikes are taken and answered.
  StrikeAndBackOff([this] { return boss->queueAction.Head() == &boss->charge; }, 8.0f);
  ExpectTheWin(coins);
}

}  // namespace
