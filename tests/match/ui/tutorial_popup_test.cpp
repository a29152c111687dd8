#include "match/ui/tutorial_popup.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/ui_button.hpp"
#include "match/flow/arena_scene.hpp"
#include "match/flow/game_manager.hpp"
#include "match/level/level_controller.hpp"
#include "match/ui/popup_manager.hpp"
#include "sdk/core/prefs/prefs_util.hpp"
#include "tests/support/game_test.hpp"

namespace {

using Battle::GameManager;
using Battle::GAMESTATE;
using Battle::PopupManager;
using Battle::PopupName;

class TutorialPopupTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    tutorial = scene().findFirst<Battle::TutorialPopup>(true);
    ASSERT_NE(tutorial, nullptr);
  }
  bool open() const { return tutorial->gameObject().activeSelf(); }
  bool closeShown() const { return tutorial->closeButton->gameObject().activeSelf(); }

  Battle::TutorialPopup* tutorial = nullptr;
};

TEST_F(TutorialPopupTest, TheFirstTwoBossFightsWaitForTheTutorial) {
  for (int fight = 1; fight <= 3; ++fight) {
    SCOPED_TRACE(testing::Message() << "boss fight " << fight);
    game->gameMode = Battle::GAMEMODE::BOSS;
    game->OnClickPlay();
    // The arena starts its fight once the player walks into it, after its delay.
    engine::Input::injectKeyDown(engine::Key::D);
    // Waits at most 100 x 0.1 = 10 seconds and stops once the popup opens. In the third fight it
    // must not open, so the loop runs to its end.
    for (int i = 0; i < 100 && !open(); ++i) run(0.1);
    engine::Input::injectKeyUp(engine::Key::D);
    // One second is shorter than the close delay, so the button must still be hidden below.
    run(1.0);
    EXPECT_EQ(open(), fight <= 2);
    if (fight > 2) {
      EXPECT_EQ(game->currentState, GAMESTATE::RUNNING);
      break;
    }
    EXPECT_EQ(game->currentState, GAMESTATE::PAUSE);
    EXPECT_FALSE(closeShown());
    run(Battle::TutorialPopup::kCloseDelay);
    EXPECT_EQ(game->currentState, GAMESTATE::PAUSE);
    EXPECT_TRUE(closeShown());
    tutorial->closeButton->click();
    step();
    EXPECT_FALSE(open());
    EXPECT_EQ(game->currentState, GAMESTATE::RUNNING);
    game->BackToMenu();
    step();
  }
  EXPECT_EQ(rodove::sdk::PrefsUtil::countShowTutorial(), 2);
}

TEST_F(TutorialPopupTest, ItCanBeClosedOnlyAfterThreeSecondsOfGameTime) {
  PopupManager::Instance()->ShowPopup(PopupName::TUTORIAL);
  step();
  EXPECT_EQ(game->currentState, GAMESTATE::PAUSE);
  EXPECT_FALSE(closeShown());
  // Tries the delay from both sides: 0.2 seconds short of it the button is hidden, and 0.3 more
  // ends just past it.
  run(Battle::TutorialPopup::kCloseDelay - 0.2);
  EXPECT_FALSE(closeShown());
  run(0.3);
  EXPECT_TRUE(closeShown());
}

TEST_F(TutorialPopupTest, TheWaitForTheCloseButtonStandsStillWhileTheClockIsStopped) {
  PopupManager::Instance()->ShowPopup(PopupName::TUTORIAL);
  step();
  // As while an ad holds the game.
  engine::Time::setTimeScale(0.0f);
  run(Battle::TutorialPopup::kCloseDelay + 1.0);
  EXPECT_FALSE(closeShown());
  engine::Time::setTimeScale(1.0f);
  // The stopped stretch, though longer than the delay, must count for nothing, so nearly the whole
  // delay is still to be waited out here.
  run(Battle::TutorialPopup::kCloseDelay - 0.2);
  EXPECT_FALSE(closeShown());
  run(0.3);
  EXPECT_TRUE(closeShown());
}

}  // namespace
