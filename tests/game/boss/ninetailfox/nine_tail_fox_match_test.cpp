#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "game/boss/ninetailfox/nine_tail_fox.hpp"
#include "match/data/data_manager.hpp"
#include "tests/game/boss/boss_level_match.hpp"

namespace {

// Boss level 3, the NineTailFox's meadow, played as the boss mode plays it.
class NineTailFoxMatchTest : public boss_test::BossLevelMatch<Battle::NineTailFox> {
 protected:
  void SetUp() override {
    BossLevelMatch::SetUp();
    Play(3, Battle::Stats(30, 12, 12));
  }
};

TEST_F(NineTailFoxMatchTest, APlayerWhoOnlyWalksUpToItLosesTheMatch) {
  OnlyWalkUp();
  ExpectTheLoss();
}

TEST_F(NineTailFoxMatchTest, APlayerWhoStrikesAndStepsBackFromItsKicksBeatsIt) {
  const int coins = Battle::DataManager::coin();
  // Its kicks are the blows to step back from; the beam and the fireballs are taken.
  StrikeAndBackOff([this] { return boss->queueAction.Head() == &boss->combo; }, 4.2f);
  hold(engine::Key::Unknown);
  engine::Input::injectKeyUp(engine::Key::F);
  ASSERT_FALSE(boss->isActive);
  ASSERT_FALSE(game->finishLevel);
  // It has no fall of its own: it stands frozen, and the arena's pool ends the match. The
  // result frees the level, the fox with it, so the fox is only looked at before that.
  const engine::GameObject& figure = boss->animatorHandle->gameObject();
  double waited = 0.0;
  for (; waited < 14.5 && !game->finishLevel; waited += 0.1) {
    EXPECT_TRUE(figure.activeSelf());
    run(0.1);
  }
  run(14.5 - waited);
  EXPECT_TRUE(game->finishLevel);
  EXPECT_TRUE(shown(Battle::ScreenName::WINBOSS));
  EXPECT_TRUE(engine::Log::contains("match: boss match won"));
  EXPECT_EQ(Battle::DataManager::currentBossLevel(), 4);
  run(3.0);
  EXPECT_GT(Battle::DataManager::coin(), coins);
}

}  // namespace
