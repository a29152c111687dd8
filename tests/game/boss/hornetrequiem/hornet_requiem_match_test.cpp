#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "game/boss/hornetrequiem/hornet_requiem.hpp"
#include "match/data/data_manager.hpp"
#include "tests/game/boss/boss_level_match.hpp"

namespace {

// Boss level 8, the hornet's, played as the boss mode plays it.
class HornetRequiemMatchTest : public boss_test::BossLevelMatch<Battle::HornetRequiem> {
 protected:
  void SetUp() override {
    BossLevelMatch::SetUp();
    Play(8, Battle::Stats(40, 15, 15));
  }

  // The hornet is at a blow or about to be: the combo, the flying attack from its dive on,
  // the dash from its streak on.
  bool Dangerous() const {
    const Battle::AIAction* head = boss->queueAction.Head();
    if (head == &boss->combo) return true;
    if (head == &boss->fly) return boss->fly.state >= 2;
    if (head == &boss->dash) return boss->dash.state >= 1;
    return false;
  }
};

TEST_F(HornetRequiemMatchTest, APlayerWhoOnlyWalksUpToTheHornetLosesTheMatch) {
  OnlyWalkUp();
  ExpectTheLoss();
}

TEST_F(HornetRequiemMatchTest, APlayerWhoKeepsAwayFromItsBlowsBeatsTheHornetAndUnlocksTheNext) {
  const int coins = Battle::DataManager::coin();
  // At the hornet while it stands or winds up, away from it while a blow is coming.
  for (int frame = 0; frame < 60 * 300 && boss->stats.currentHealth > 0.0f && !game->finishLevel;
       ++frame) {
    const float dx = gap();
    const bool danger = Dangerous();
    const engine::Key towards = dx > 0.0f ? engine::Key::D : engine::Key::A;
    const engine::Key away = dx > 0.0f ? engine::Key::A : engine::Key::D;
    engine::Key want = engine::Key::Unknown;
    if (danger && std::fabs(dx) < 7.0f) want = away;
    if (!danger && std::fabs(dx) > 1.5f) want = towards;
    hold(want);
    if (!danger && std::fabs(dx) < 3.0f && frame % 10 == 0) {
      engine::Input::injectKeyDown(engine::Key::F);
    }
    if (frame % 10 == 1) engine::Input::injectKeyUp(engine::Key::F);
    step();
  }
  ExpectTheWin(coins);
}

}  // namespace
