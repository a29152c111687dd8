#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "game/boss/greenmecha/green_mecha.hpp"
#include "match/data/data_manager.hpp"
#include "tests/game/boss/boss_level_match.hpp"

namespace {

// Boss level 7, the mecha's, played as the boss mode plays it.
class GreenMechaMatchTest : public boss_test::BossLevelMatch<Battle::GreenMecha> {
 protected:
  void SetUp() override {
    BossLevelMatch::SetUp();
    Play(7, Battle::Stats(35, 8, 8));
  }
};

TEST_F(GreenMechaMatchTest, APlayerWhoOnlyWalksUpToTheMechaLosesTheMatch) {
  OnlyWalkUp();
  ExpectTheLoss();
}

TEST_F(GreenMechaMatchTest, APlayerWhoStrikesFromBehindBeatsTheMechaAndUnlocksTheNextLevel) {
  const int coins = Battle::DataManager::coin();
  // Behind the mecha and at it; clear of the blows in front while it strikes.
  for (int frame = 0; frame < 60 * 300 && boss->stats.currentHealth > 0.0f && !game->finishLevel;
       ++frame) {
    const float facing = static_cast<float>(boss->Facing());
    const float behind = boss->gameObject().position().x - facing * 1.8f;
    const float to = behind - player->gameObject().position().x;
    hold(to > 0.3f ? engine::Key::D : to < -0.3f ? engine::Key::A : engine::Key::Unknown);
    if (std::fabs(gap()) < 3.0f && frame % 10 == 0) engine::Input::injectKeyDown(engine::Key::F);
    if (frame % 10 == 1) engine::Input::injectKeyUp(engine::Key::F);
    step();
  }
  ExpectTheWin(coins);
}

}  // namespace
