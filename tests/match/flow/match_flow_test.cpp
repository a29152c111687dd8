#include <latch>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/net/reachability.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/bot/ai_character.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_manager.hpp"
#include "match/data/data_manager.hpp"
#include "match/flow/arena_scene.hpp"
#include "match/flow/game_manager.hpp"
#include "match/level/level_controller.hpp"
#include "match/level/level_info.hpp"
#include "match/score/score_board.hpp"
#include "match/ui/ingame_screen.hpp"
#include "match/ui/menu_screen.hpp"
#include "match/ui/ui_manager.hpp"
#include "match/ui/win_screen.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/ads/ads_process_cb.hpp"
#include "sdk/core/prefs/prefs_util.hpp"
#include "sdk/core/sdk_manager.hpp"
#include "tests/sdk/ads/fakes/ads_helper_rig.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using Battle::DataManager;
using Battle::GameManager;
using Battle::GAMESTATE;
using Battle::ScreenName;

// The game as it starts: its scene, one frame in, on the menu.
class MatchFlowTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The SDK objects have to exist before the game is built, since the game looks for them in its
    // scene. Derived fixtures add theirs by overriding buildSdk.
    buildSdk();
    openGame();
  }

  // The SDK's objects the game finds in its scene; none by default.
  virtual void buildSdk() {}

  // Also used after restartEngine, when the old objects are gone: each pointer the tests use is
  // fetched again here.
  void openGame() {
    built = Battle::ArenaScene::BuildGame(scene());
    step();
    game = GameManager::Instance();
    ui = Battle::UIManager::Instance();
    ingame = dynamic_cast<Battle::IngameScreen*>(ui->GetScreen(ScreenName::INGAME));
  }

  bool shown(ScreenName name) { return ui->GetScreen(name)->gameObject().activeSelf(); }

  void clickPlay() {
    dynamic_cast<Battle::MenuScreen*>(ui->GetScreen(ScreenName::MENU))->playButton->click();
    step();
  }

  // Play, then through the countdown into the fight. The menu's Play plays the highest
  // level reached; `fromLevelPanel` starts levelSelect as a level panel's button does.
  void playToFight(bool fromLevelPanel = false) {
    if (fromLevelPanel) {
      game->gameMode = Battle::GAMEMODE::CAMPAIGN;
      game->OnClickPlay();
      step();
    } else {
      clickPlay();
    }
    // The two countdown phases plus a small margin, so the match is running but hardly any of its
    // time is used.
    run(Battle::LevelController::kCountdownSettle + Battle::LevelController::kCountdownReady + 0.1);
    // A failed ASSERT leaves only this helper, and the calling test carries on after it.
    ASSERT_EQ(game->currentState, GAMESTATE::RUNNING);
  }

  std::vector<Battle::AICharacter*> bots() const {
    // The result is a separate list, so callers can kill the bots in a loop even if the deaths
    // change the controller's own list.
    std::vector<Battle::AICharacter*> out;
    for (const auto& h : game->levelController->enemies) {
      if (auto* bot = dynamic_cast<Battle::AICharacter*>(h.get())) out.push_back(bot);
    }
    return out;
  }

  static void killForGood(Battle::Controller& fighter) {
    // With one life left this death is final. With more, the fighter could come back and the match
    // would not end.
    fighter.lifeCount = 1;
    fighter.Die(false);
  }

  Battle::WinScreen* winScreen() {
    return dynamic_cast<Battle::WinScreen*>(ui->GetScreen(ScreenName::WIN));
  }

  Battle::ArenaScene::Built built;
  GameManager* game = nullptr;
  Battle::UIManager* ui = nullptr;
  Battle::IngameScreen* ingame = nullptr;
};

TEST_F(MatchFlowTest, TheGameOpensOnTheMenuInTheLobby) {
  EXPECT_TRUE(shown(ScreenName::MENU));
  EXPECT_FALSE(shown(ScreenName::INGAME));
  EXPECT_EQ(game->currentState, GAMESTATE::STOP);
  EXPECT_EQ(game->levelController->currentLevel, nullptr);
  EXPECT_GE(game->maxLevel, 10);
}

TEST_F(MatchFlowTest, AWholeMatchWonByTheLastDeathThenLostAtTimeUpStoresProgress) {
  ASSERT_EQ(DataManager::levelSelect(), 1);
  clickPlay();
  EXPECT_TRUE(shown(ScreenName::INGAME));
  EXPECT_EQ(game->levelController->currentLevel->gameObject().name(), "Lv 1");
  EXPECT_EQ(ingame->timerText->text, "60");
  // The countdown: nothing runs, the timer stands.
  run(1.0);
  EXPECT_EQ(game->currentState, GAMESTATE::STOP);
  EXPECT_FLOAT_EQ(game->levelTimer, GameManager::kCampaignSeconds);
  // Together with the second above, this passes the end of the countdown.
  run(2.0);
  ASSERT_EQ(game->currentState, GAMESTATE::RUNNING);
  // The fight runs a while under the player's input.
  engine::Input::injectKeyDown(engine::Key::D);
  run(3.0);
  engine::Input::injectKeyUp(engine::Key::D);
  EXPECT_LT(game->levelTimer, 58.0f);
  // The text is the remaining time cut to whole seconds, so 57.4 shows as "57".
  EXPECT_EQ(ingame->timerText->text, std::to_string(static_cast<int>(game->levelTimer)));

  for (Battle::AICharacter* bot : bots()) killForGood(*bot);
  EXPECT_TRUE(game->finishLevel);
  EXPECT_EQ(game->currentState, GAMESTATE::STOP);
  EXPECT_TRUE(ingame->victoryAnnouncement->activeSelf());
  // The two runs bracket the delay of about 2 s between the deciding death and the win screen:
  // still hidden after 1.9 s, shown after 2.1 s.
  run(1.9);
  EXPECT_FALSE(shown(ScreenName::WIN));
  run(0.2);
  ASSERT_TRUE(shown(ScreenName::WIN));
  EXPECT_FALSE(ingame->victoryAnnouncement->activeSelf());
  // The level is unloaded by the time the result shows.
  EXPECT_EQ(game->levelController->currentLevel, nullptr);
  EXPECT_EQ(DataManager::levelSelect(), 2);
  EXPECT_EQ(DataManager::currentLevel(), 2);
  EXPECT_TRUE(winScreen()->nextLevelBtn->gameObject().activeSelf());

  // Next: level 2, lost at time up behind a bot with a score.
  winScreen()->nextLevelBtn->click();
  step();
  EXPECT_EQ(game->levelController->currentLevel->gameObject().name(), "Lv 2");
  run(2.6);
  ASSERT_EQ(game->currentState, GAMESTATE::RUNNING);
  // The bot's info is copied and sent to the board with a score of 5, so the player, who has none,
  // is behind when time runs out.
  Battle::CharacterMatchInfo leader = bots().at(0)->infoCharacter;
  leader.score = 5;
  game->UpdateScoreBoard(leader);
  run(GameManager::kCampaignSeconds + 0.1);
  EXPECT_TRUE(game->finishLevel);
  EXPECT_TRUE(ingame->timeUpAnnouncement->activeSelf());
  // Time up takes longer to reach the result than a deciding death, about 4 s instead of 2.
  run(4.2);
  ASSERT_TRUE(shown(ScreenName::WIN));
  EXPECT_TRUE(winScreen()->replayBtn->gameObject().activeSelf());
  EXPECT_FALSE(winScreen()->nextLevelBtn->gameObject().activeSelf());
  // A loss leaves the stored level as it was, so the same level is played again.
  EXPECT_EQ(DataManager::levelSelect(), 2);

  winScreen()->homeBtn->click();
  step();
  EXPECT_TRUE(shown(ScreenName::MENU));

  // Progress must survive a restart. The fixture's pointers are stale from here until openGame
  // fetches them again.
  restartEngine();
  openGame();
  EXPECT_EQ(DataManager::levelSelect(), 2);
  EXPECT_EQ(DataManager::currentLevel(), 2);
}

TEST_F(MatchFlowTest, TheMatchEndsOnceWhenTheTimerAndADeathCoincide) {
  playToFight();
  // Less time than one frame lasts, so the next step would run the timer out. The death is handled
  // before that step and has already ended the match.
  game->levelTimer = 0.001f;
  killForGood(*built.player->playerController);
  step();
  EXPECT_TRUE(game->finishLevel);
  // The loss came first; the time-up of the same frame is not a second end.
  EXPECT_FALSE(ingame->timeUpAnnouncement->activeSelf());
  run(2.2);
  ASSERT_TRUE(shown(ScreenName::WIN));
  // The loss is the result that counts, so the next level is not unlocked.
  EXPECT_EQ(DataManager::levelSelect(), 1);
  EXPECT_TRUE(winScreen()->replayBtn->gameObject().activeSelf());
}

TEST_F(MatchFlowTest, TimeUpWithNoScoreYetIsAWin) {
  playToFight();
  // The whole match time plus the time-up sequence. With all scores at zero the player is not
  // behind, and that is enough to win.
  run(GameManager::kCampaignSeconds + 4.3);
  ASSERT_TRUE(shown(ScreenName::WIN));
  EXPECT_EQ(DataManager::levelSelect(), 2);
}

TEST_F(MatchFlowTest, ReplayingALowerLevelAdvancesLevelSelectAndKeepsCurrentLevel) {
  // The two values have different roles: levelSelect is the level to play, currentLevel the
  // highest one reached. Winning level 2 moves the selection to 3, while the 5 already reached
  // must not drop.
  DataManager::currentLevel(5);
  DataManager::levelSelect(2);
  playToFight(/*fromLevelPanel=*/true);
  for (Battle::AICharacter* bot : bots()) killForGood(*bot);
  EXPECT_EQ(DataManager::levelSelect(), 3);
  EXPECT_EQ(DataManager::currentLevel(), 5);
}

TEST_F(MatchFlowTest, PastTheLastLevelAnEarlierLevelIsLoadedAndLevelSelectCounts) {
  const int past = game->maxLevel + 1;
  DataManager::currentLevel(past);
  DataManager::levelSelect(past);
  // The level is drawn at random, so the range is checked over several draws. It runs from 1 to
  // maxLevel - 1, which leaves out the last level.
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const int level = GameManager::CampaignLevelFor(past, game->maxLevel);
    EXPECT_GE(level, 1);
    EXPECT_LT(level, game->maxLevel);
  }
  // One level only: nothing before it to draw from.
  EXPECT_EQ(GameManager::CampaignLevelFor(1, 1), 1);
  EXPECT_EQ(GameManager::CampaignLevelFor(3, 1), 1);
  playToFight();
  EXPECT_NE(game->levelController->currentLevel->gameObject().name(),
            "Lv " + std::to_string(game->maxLevel));
  for (Battle::AICharacter* bot : bots()) killForGood(*bot);
  // The counter keeps growing past the number of levels that exist, even though an earlier level
  // was the one played.
  EXPECT_EQ(DataManager::levelSelect(), past + 1);
}

TEST_F(MatchFlowTest, NoAdBeforeTheLevelStartsTheMatchAtOnce) {
  // The setting asks for an ad, but this fixture has no SDK objects in the scene, so there is
  // nothing to wait for.
  rodove::sdk::PrefsUtil::showAdBeforeLevel(1);
  clickPlay();
  EXPECT_TRUE(shown(ScreenName::INGAME));
  EXPECT_NE(game->levelController->currentLevel, nullptr);
}

TEST_F(MatchFlowTest, ARestartFromInsideAMatchCountsDownStopped) {
  playToFight();
  game->PauseGame();
  EXPECT_EQ(game->currentState, GAMESTATE::PAUSE);
  // The settings popup resumes before it restarts.
  game->ResumeGame();
  game->OnClickPlay();
  // The state is read with no frame in between: the restart itself has to stop the match, or the
  // fight would go on under the new countdown.
  EXPECT_EQ(game->currentState, GAMESTATE::STOP);
  run(1.0);
  EXPECT_EQ(game->currentState, GAMESTATE::STOP);
  EXPECT_FLOAT_EQ(game->levelTimer, GameManager::kCampaignSeconds);
}

TEST_F(MatchFlowTest, HomeDuringTheResultSequenceStaysOnTheMenu) {
  playToFight();
  for (Battle::AICharacter* bot : bots()) killForGood(*bot);
  // Half a second is inside the 2 s wait for the win screen, so the result is still pending when
  // the player leaves.
  run(0.5);
  game->BackToMenu();
  // Longer than either result sequence, so a leftover step would have shown the win screen or the
  // announcement by now.
  run(5.0);
  EXPECT_TRUE(shown(ScreenName::MENU));
  EXPECT_FALSE(shown(ScreenName::WIN));
  EXPECT_FALSE(ingame->victoryAnnouncement->activeSelf());
}

// The game with the ad facade over one scripted network: the interstitial before a level
// really shows, and the match waits for its end.
class MatchFlowAdTest : public MatchFlowTest {
 protected:
  void buildSdk() override {
    // The override reports a connection whatever the state of the machine, so ads are not held
    // back for being offline.
    engine::Reachability::setOverride(true);
    scene().create("AdsProcessCB").add<AdsProcessCB>();
    // The launch count the interstitial's start gate reads.
    scene().create("SDKManager").add<rodove::sdk::SDKManager>().counSessionGame = 1;
    ads_fakes::FakeAdsScript script;
    // The ad stays open until the test calls endFull, which lets a test look at the time while it
    // is on screen.
    script.fullShow = ads_fakes::ShowAnswer::StaysOpen;
    network = &scene().create("adapter").add<ads_fakes::FakeAdsAdapter>(
        rodove::sdk::AdsHelper::kAdmob, script);
    // The facade is woken last, once the adapter it is given exists.
    ads_fakes::wakeFacadeOver(scene(), {network});
  }

  void TearDown() override {
    MatchFlowTest::TearDown();
    // The override is global state and would otherwise carry over into later tests.
    engine::Reachability::setOverride(std::nullopt);
  }

  // The menu's first seconds: the game's own preload loads the interstitial.
  void waitForThePreload() {
    run(GameManager::kLoadAdsDelay + 0.5);
    ASSERT_GT(network->getFullLoaded(), 0);
  }

  bool matchStarted() { return game->levelController->currentLevel != nullptr; }

  // Play shows the interstitial, which never reports its end: the watchdog reports it missing
  // after 3 s, and the menu stays.
  void playIntoAMissedAd() {
    waitForThePreload();
    clickPlay();
    ASSERT_EQ(network->fullShowCalls, 1);
    run(4.0);
    EXPECT_TRUE(shown(ScreenName::MENU));
    EXPECT_FALSE(matchStarted());
  }

  ads_fakes::FakeAdsAdapter* network = nullptr;
};

TEST_F(MatchFlowAdTest, TheMatchStartsWhenTheInterstitialClosesOrFailsToShow) {
  waitForThePreload();
  // A failed show has to start the match just as a close does, or the player would be stuck on the
  // menu.
  for (rodove::sdk::AD_State end :
       {rodove::sdk::AD_State::AD_CLOSE, rodove::sdk::AD_State::AD_SHOW_FAIL}) {
    SCOPED_TRACE(static_cast<int>(end));
    // On the second pass this leaves the match that the first pass started.
    game->BackToMenu();
    // Past the interval between interstitials, and loaded again.
    clock().advance(60'000);
    game->LoadAds();
    step();
    ASSERT_GT(network->getFullLoaded(), 0);
    // The call count adds up over both passes, so one new show is measured against the value
    // before the click.
    const int shows = network->fullShowCalls;
    clickPlay();
    EXPECT_EQ(network->fullShowCalls, shows + 1);
    // While the ad is open the menu stays and no level is loaded.
    run(0.5);
    EXPECT_TRUE(shown(ScreenName::MENU));
    EXPECT_FALSE(matchStarted());
    network->endFull(end);
    step();
    EXPECT_TRUE(shown(ScreenName::INGAME));
    EXPECT_TRUE(matchStarted());
  }
}

TEST_F(MatchFlowAdTest, AMissingEndOfTheInterstitialIsNoStartButALateCloseIs) {
  playIntoAMissedAd();
  network->endFull(rodove::sdk::AD_State::AD_CLOSE);
  step();
  EXPECT_TRUE(matchStarted());
}

TEST_F(MatchFlowAdTest, ALateEndOfAMissedInterstitialLeavesTheMatchASecondPlayStarted) {
  playIntoAMissedAd();
  // Play again: the facade still counts the missed show as up and shows nothing, so the match
  // starts at once.
  playToFight();
  ASSERT_EQ(network->fullShowCalls, 1);
  const engine::GameObject* level = &game->levelController->currentLevel->gameObject();
  run(2.0);
  const float timer = game->levelTimer;

  for (rodove::sdk::AD_State end :
       {rodove::sdk::AD_State::AD_CLOSE, rodove::sdk::AD_State::AD_SHOW_FAIL}) {
    SCOPED_TRACE(static_cast<int>(end));
    network->endFull(end);
    step();
    EXPECT_EQ(game->currentState, GAMESTATE::RUNNING);
    ASSERT_NE(game->levelController->currentLevel, nullptr);
    EXPECT_EQ(&game->levelController->currentLevel->gameObject(), level);
    EXPECT_LT(game->levelTimer, timer);
  }
}

// The network's end comes on its plugin thread, which only queues it, as a bridge does; the
// main thread goes on with its frames and starts the match once the queue hands it over.
class MatchFlowAdThreadTest : public MatchFlowAdTest {};

TEST_F(MatchFlowAdThreadTest, ACloseFromThePluginThreadStartsTheMatchOnTheMainThread) {
  waitForThePreload();
  clickPlay();
  // The thread copies this callback, so it must have been set by the click first.
  ASSERT_TRUE(network->cbFullShow);
  std::latch queued(1);
  // The callback is captured by value, so the thread never reads the network object while the main
  // thread is using it.
  std::thread plugin([cb = network->cbFullShow, &queued] {
    AdsProcessCB::Enqueue([cb] { cb(rodove::sdk::AD_State::AD_CLOSE); });
    queued.count_down();
  });
  // The frame limit turns a close that never arrives into a failed check instead of an endless
  // loop.
  for (int frame = 0; frame < 600 && !matchStarted(); ++frame) {
    EXPECT_TRUE(matchStarted() || shown(ScreenName::MENU));
    step();
  }
  queued.wait();
  // Destroying a thread that was not joined ends the program, and this one also refers to the
  // local latch, so it must finish before the test returns.
  plugin.join();
  EXPECT_TRUE(matchStarted());
}

class DailyResetTest : public testing_support::EngineTest {
 protected:
  // Counts how often one check raises the event. The subscription lasts for this call only,
  // because the event is static and the handler refers to a local counter.
  int raised() {
    int count = 0;
    const engine::EventToken token = GameManager::resetDay.subscribe([&count] { ++count; });
    GameManager::CheckNewDay();
    GameManager::resetDay.unsubscribe(token);
    return count;
  }
};

TEST_F(DailyResetTest, OnceOnAFreshInstallNothingTheSameDayOnceTheNextDay) {
  EXPECT_EQ(raised(), 1);
  EXPECT_EQ(rodove::sdk::PrefsUtil::Yesterday(), "2026-01-01");
  // The first check stored the current day, so a second one on the same day finds nothing new.
  EXPECT_EQ(raised(), 0);
  clock().advance(24LL * 3600 * 1000);
  EXPECT_EQ(raised(), 1);
  EXPECT_EQ(rodove::sdk::PrefsUtil::Yesterday(), "2026-01-02");
  EXPECT_EQ(raised(), 0);
}

TEST_F(DailyResetTest, ADamagedOrForeignStoredDayCountsAsEmpty) {
  // The samples are another date format, plain text, a date with an impossible month and day, and
  // a valid date with a trailing character. The last shows that the whole string must match, not
  // just its beginning. Each one counts as a new day and is replaced by the current day.
  for (const char* stored : {"12/31/2025 00:00:00", "garbage", "2026-13-40", "2026-01-01x"}) {
    SCOPED_TRACE(stored);
    rodove::sdk::PrefsUtil::Yesterday(stored);
    EXPECT_EQ(raised(), 1);
    EXPECT_EQ(rodove::sdk::PrefsUtil::Yesterday(), "2026-01-01");
  }
}

TEST_F(DailyResetTest, TheGameRaisesItOncePerLaunch) {
  int count = 0;
  // The subscription comes before the scene is built, so an event raised at any point of the
  // launch is counted.
  const engine::EventToken token = GameManager::resetDay.subscribe([&count] { ++count; });
  Battle::ArenaScene::BuildGame(scene());
  run(1.0);
  EXPECT_EQ(count, 1);
  GameManager::resetDay.unsubscribe(token);
}

}  // namespace
