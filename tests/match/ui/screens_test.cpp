#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/anim/skeleton_data.hpp"
#include "engine/anim/skeleton_figure.hpp"
#include "engine/core/development.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/render/particle_emitter.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_input_field.hpp"
#include "engine/ui/ui_rect.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/common/fill_bar.hpp"
#include "match/data/data_manager.hpp"
#include "match/equipment/equipment_screen.hpp"
#include "match/flow/arena_scene.hpp"
#include "match/flow/game_manager.hpp"
#include "match/level/level_controller.hpp"
#include "match/progress/boss_level_panel.hpp"
#include "match/progress/level_panel.hpp"
#include "match/score/score_board.hpp"
#include "match/ui/coin_display.hpp"
#include "match/ui/ingame_screen.hpp"
#include "match/ui/lose_screen.hpp"
#include "match/ui/menu_screen.hpp"
#include "match/ui/popup.hpp"
#include "match/ui/popup_manager.hpp"
#include "match/ui/rank_info.hpp"
#include "match/ui/ui_figure.hpp"
#include "match/ui/ui_manager.hpp"
#include "match/ui/win_challenge.hpp"
#include "match/ui/win_screen.hpp"
#include "sdk/ads/ads_helper.hpp"
#include "sdk/core/prefs/prefs_util.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using Battle::CharacterMatchInfo;
using Battle::DataManager;
using Battle::GameManager;
using Battle::ScreenName;

// One line of a result table, with the parts these tests vary: name, skin, lives left and whether
// the fighter won.
CharacterMatchInfo record(const std::string& name, const std::string& skin, int lives,
                          bool winner = false) {
  CharacterMatchInfo info(0, name);
  info.skin.skinName = skin;
  info.lifeCount = lives;
  info.isWinner = winner;
  return info;
}

std::string poseOf(const Battle::RankInfo& entry) {
  return std::string(entry.skeletonAnimation->figure()->animationName());
}

// The game's own scene, one frame in, on the menu.
class ScreensTest : public testing_support::EngineTest {
 protected:
  void SetUp() override { EngineTest::SetUp(); }

  // Called by the tests and not by SetUp, because some need an object or a setting in place before
  // the scene is built, and some need no game scene at all.
  void openGame() {
    Battle::ArenaScene::BuildGame(scene());
    step();
    game = GameManager::Instance();
    ui = Battle::UIManager::Instance();
    for (Battle::Popup* popup : Battle::PopupManager::Instance()->popups) {
      if (popup->gameObject().activeSelf()) popup->Hide();
    }
  }

  template <class T>
  T* screen(ScreenName name) {
    return dynamic_cast<T*>(ui->GetScreen(name));
  }
  Battle::WinScreen* win() { return screen<Battle::WinScreen>(ScreenName::WIN); }
  Battle::WinChallenge* boss() { return screen<Battle::WinChallenge>(ScreenName::WINBOSS); }
  Battle::MenuScreen* menu() { return screen<Battle::MenuScreen>(ScreenName::MENU); }
  Battle::IngameScreen* ingame() { return screen<Battle::IngameScreen>(ScreenName::INGAME); }
  bool shown(ScreenName name) { return ui->GetScreen(name)->gameObject().activeSelf(); }

  GameManager* game = nullptr;
  Battle::UIManager* ui = nullptr;
};

TEST_F(ScreensTest, TheCampaignResultPaysOnceByTheLevelPlayed) {
  openGame();
  // On a win the event and the reward go by the level before the selected one, L = levelSelect -
  // 1: the reward lies from 310 * L up to 350 * L - 1, so 310 to 349 for L = 1 and 3100 to 3499
  // for L = 10. A loss goes by the selected level itself and pays a fixed 400 for level 4.
  const struct {
    int levelSelect;
    bool isWin;
    const char* levelText;
    const char* event;
    int least, most;
  } cases[] = {
      {2, true, "LEVEL 2", "analytics: level_001_win", 310, 349},
      {4, false, "LEVEL 4", "analytics: level_004_lose", 400, 400},
      {11, true, "LEVEL 11", "analytics: level_010_win", 3100, 3499},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.levelText);
    DataManager::levelSelect(c.levelSelect);
    engine::Log::clear();
    const int before = DataManager::coin();
    ui->ActiveScreen(ScreenName::WIN, true, true);
    win()->InitializeCharts({record("YOU", "Base", 2, true)}, c.isWin);
    EXPECT_EQ(win()->levelText->text, c.levelText);
    EXPECT_EQ(engine::Log::count(c.event), 1u);
    EXPECT_GE(win()->lastReward, c.least);
    EXPECT_LE(win()->lastReward, c.most);
    EXPECT_EQ(DataManager::coin(), before + win()->lastReward);
    EXPECT_EQ(win()->nextLevelBtn->gameObject().activeSelf(), c.isWin);
    EXPECT_EQ(win()->replayBtn->gameObject().activeSelf(), !c.isWin);
    // The counter shows the new balance once it has counted, and nothing more is paid.
    run(2.2);
    // The comparison with the plain number holds while the balance is below 100000; from there the
    // counter shortens it.
    EXPECT_EQ(ui->coinDisplay->coinText->text, std::to_string(DataManager::coin()));
    EXPECT_EQ(DataManager::coin(), before + win()->lastReward);
  }
  // Replay's event names the level about to be replayed.
  DataManager::levelSelect(4);
  engine::Log::clear();
  // The last case was a win, which hid the replay button, so it is shown again before the click.
  win()->replayBtn->gameObject().setActive(true);
  win()->replayBtn->click();
  step();
  EXPECT_EQ(engine::Log::count("analytics: level_004_replay"), 1u);
  EXPECT_TRUE(shown(ScreenName::INGAME));
}

TEST_F(ScreensTest, AWonLevelsBonusSpansItsWholeRange) {
  openGame();
  DataManager::levelSelect(2);
  int least = 1 << 30, most = 0;
  for (int seed = 0; seed < 400; ++seed) {
    // With 40 possible rewards and 400 seeds both ends of the range turn up, and fixed seeds make
    // the outcome the same in each run.
    engine::Random::seed(static_cast<std::uint64_t>(seed));
    win()->InitializeCharts({}, true);
    least = std::min(least, win()->lastReward);
    most = std::max(most, win()->lastReward);
  }
  EXPECT_EQ(least, 310);
  EXPECT_EQ(most, 349);
}

TEST_F(ScreensTest, TheRankingShowsEachFighterInItsSkinAndPose) {
  openGame();
  DataManager::levelSelect(2);
  // Three records for four entries: the first has no lives but won, the second is still in, the
  // third is out.
  win()->InitializeCharts(
      {record("YOU", "Ninja", 0, true), record("Jake", "Red", 2), record("Kai9s", "Robot", 0)},
      true);
  ASSERT_EQ(win()->charts.size(), 4u);
  const auto& charts = win()->charts;
  EXPECT_EQ(charts[0]->characterName->text, "YOU");
  EXPECT_EQ(charts[1]->characterName->text, "Jake");
  EXPECT_EQ(charts[2]->characterName->text, "Kai9s");
  EXPECT_EQ(charts[0]->skeletonAnimation->figure()->skinName(), "Ninja");
  EXPECT_EQ(charts[1]->skeletonAnimation->figure()->skinName(), "Red");
  EXPECT_EQ(charts[2]->skeletonAnimation->figure()->skinName(), "Robot");
  // The winner out of lives and a fighter still in cheer; one out cries.
  EXPECT_EQ(poseOf(*charts[0]).rfind("1_/Happy ", 0), 0u) << poseOf(*charts[0]);
  // rfind with position 0 tests for a prefix; which of the happy poses is played is left open.
  EXPECT_EQ(poseOf(*charts[1]).rfind("1_/Happy ", 0), 0u) << poseOf(*charts[1]);
  EXPECT_EQ(poseOf(*charts[2]), "1_/Cry 1");
  // The slots of fighters the level did not have are hidden.
  EXPECT_TRUE(charts[2]->gameObject().parentObject()->activeSelf());
  EXPECT_FALSE(charts[3]->gameObject().parentObject()->activeSelf());
}

TEST_F(ScreensTest, TheRankingShowsEveryFighterOfABigLevelOnScreen) {
  openGame();
  const std::vector<std::string> bots{"Jake", "Kai9s", "rick", "DraKe", "morty", "GTO"};
  for (std::size_t fighters : {std::size_t{7}, std::size_t{4}, std::size_t{6}}) {
    SCOPED_TRACE(fighters);
    std::vector<CharacterMatchInfo> players;
    for (std::size_t i = 0; i + 1 < fighters; ++i) players.push_back(record(bots[i], "Red", 1));
    // Fifth in the big levels, last in a small one.
    const std::size_t rank = std::min<std::size_t>(fighters, 5);
    players.insert(players.begin() + static_cast<std::ptrdiff_t>(rank - 1),
                   record("YOU", "Base", 2));
    players.front().isWinner = true;
    ui->ActiveScreen(ScreenName::WIN, true, true);
    win()->InitializeCharts(players, false);
    step();
    std::size_t visible = 0;
    std::vector<engine::ScreenRect> slots;
    for (Battle::RankInfo* entry : win()->charts) {
      const engine::GameObject& slot = *entry->gameObject().parentObject();
      if (!slot.activeInHierarchy()) continue;
      ASSERT_LT(visible, players.size());
      EXPECT_EQ(entry->characterName->text, players[visible].characterName);
      slots.push_back(slot.get<engine::UiRect>()->screenRect());
      ++visible;
    }
    EXPECT_EQ(visible, fighters);
    for (std::size_t a = 0; a < slots.size(); ++a) {
      const engine::ScreenRect& r = slots[a];
      EXPECT_GE(r.x, 0.0f);
      EXPECT_LE(r.x + r.width, static_cast<float>(engine::Screen::width()));
      if (a + 1 < slots.size()) {
        EXPECT_LE(r.x + r.width, slots[a + 1].x) << "entry " << a;
      }
    }
  }
}

TEST_F(ScreensTest, TheConfettiFliesOverTheResultScreen) {
  openGame();
  DataManager::levelSelect(2);
  ui->ActiveScreen(ScreenName::WIN, true, true);
  win()->InitializeCharts({record("YOU", "Base", 1, true)}, true);
  run(0.5);
  ASSERT_EQ(win()->winFXs.size(), 2u);
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  for (const engine::ParticleEmitter* fx : win()->winFXs) {
    // Drawn with the screens, not in the arena they cover.
    EXPECT_TRUE(fx->settings.onScreen);
    EXPECT_GT(fx->particleCount(), 0);
    for (const auto& p : fx->particles()) {
      EXPECT_TRUE(p.position.x >= 0.0f && p.position.x <= width && p.position.y >= 0.0f &&
                  p.position.y <= height)
          << p.position.x << "," << p.position.y;
    }
  }
}

TEST_F(ScreensTest, AReusedEntryWithoutASkinWearsTheDefaultSkin) {
  openGame();
  DataManager::levelSelect(2);
  win()->InitializeCharts({record("YOU", "Ninja", 1, true)}, true);
  // The figure is taken once and read again after the second call, so both results concern the
  // same reused entry.
  engine::SkeletonFigure& figure = *win()->charts[0]->skeletonAnimation->figure();
  ASSERT_EQ(figure.skinName(), "Ninja");
  win()->InitializeCharts({record("YOU", "", 1, true)}, true);
  ASSERT_NE(figure.skeleton(), nullptr);
  // If the default were Ninja, the next check could not tell a reset skin from one left over.
  EXPECT_NE(figure.skeleton()->defaultSkin(), "Ninja");
  EXPECT_EQ(figure.skinName(), figure.skeleton()->defaultSkin());
}

TEST_F(ScreensTest, EachArrivingCoinSparklesOnTheCountersCoin) {
  openGame();
  Battle::CoinDisplay& counter = *ui->coinDisplay;
  ASSERT_TRUE(counter.gameObject().activeInHierarchy());
  ASSERT_NE(counter.coinFX, nullptr);
  // The effect hangs under the coin's picture, so the parent's rectangle gives the spot where the
  // sparks should start.
  const auto* coin = counter.coinFX->gameObject().parentObject()->get<engine::UiRect>();
  ASSERT_NE(coin, nullptr);
  const engine::ScreenRect at = coin->screenRect();
  const glm::vec2 middle(at.x + at.width * 0.5f, at.y + at.height * 0.5f);
  DataManager::AddCoin(100, 0.0f, "test");
  int most = 0;
  // The test does not rely on a known frame of arrival: it watches 240 frames and keeps the
  // highest particle count.
  for (int frame = 0; frame < 240; ++frame) {
    step();
    for (const auto& p : counter.coinFX->particles()) {
      // Born on the coin; one frame of flight at most.
      if (p.age <= 0.02f) {
        EXPECT_LT(glm::distance(p.position, middle), 20.0f);
      }
    }
    most = std::max(most, counter.coinFX->particleCount());
  }
  EXPECT_GT(most, 0);
  EXPECT_TRUE(counter.coinFX->settings.onScreen);
}

TEST_F(ScreensTest, AnEntryWithoutHappyPosesIsLoggedAndStandsInTheDefaultPose) {
  engine::Log::clear();
  // This layout names no happy poses, which gives an empty list and a log line; the entry's own
  // layout gives eight, as many as the happy poses 2 to 9 compared in the next test.
  EXPECT_TRUE(Battle::RankInfo::ReadAnims("ui/coin_display.json").empty());
  EXPECT_TRUE(engine::Log::contains("names no happy pose in listAnims"));
  EXPECT_EQ(Battle::RankInfo::ReadAnims(Battle::RankInfo::kLayout).size(), 8u);

  engine::GameObject& entry = scene().create("Entry");
  auto& rank = entry.add<Battle::RankInfo>();
  // The entry is put together by hand without a list of poses. One life left calls for a happy
  // pose, and with none to choose from the default is kept.
  rank.skeletonAnimation = &Battle::UiFigure::Create(scene(), entry, Battle::RankInfo::kSkeleton);
  rank.Initialize(record("Jake", "Red", 1));
  EXPECT_EQ(poseOf(rank), Battle::RankInfo::kDefaultPose);
}

TEST_F(ScreensTest, TheCheeringAndCryingPosesAreDistinct) {
  std::vector<std::string> names{"1_/Cry 1"};
  for (int i = 2; i <= 9; ++i) names.push_back("1_/Happy " + std::to_string(i));
  std::vector<std::vector<glm::vec2>> poses;
  for (const std::string& name : names) {
    engine::GameObject& o = scene().create(name);
    auto& figure = o.add<engine::SkeletonFigure>();
    ASSERT_TRUE(figure.loadSkeleton("skeletons/humanoid.json"));
    ASSERT_TRUE(figure.playAnimation(name, true)) << name;
    figure.advance(0.1f);
    std::vector<glm::vec2> hands;
    for (const char* bone : {"hand_l", "hand_r", "head", "foot_l", "foot_r"}) {
      hands.push_back(figure.bone(bone)->position);
    }
    poses.push_back(hands);
  }
  for (std::size_t a = 0; a < poses.size(); ++a) {
    for (std::size_t b = a + 1; b < poses.size(); ++b) {
      // The gap between two poses is the largest distance of any one bone, so a single differing
      // hand or foot is enough to set them apart.
      float apart = 0.0f;
      for (std::size_t k = 0; k < poses[a].size(); ++k) {
        apart = std::max(apart, glm::length(poses[a][k] - poses[b][k]));
      }
      EXPECT_GT(apart, 0.05f) << names[a] << " looks like " << names[b];
    }
  }
}

TEST_F(ScreensTest, TheBossResultPaysAndUnlocksByTheLevelBeaten) {
  openGame();
  // Beating the newest unlocked level pays 5000 times its number and unlocks the next; beating an
  // earlier one pays 500 times its number and unlocks nothing, so level 3 with 5 unlocked gives
  // 1500. A loss pays nothing.
  const struct {
    int select, unlocked;
    bool isWin;
    int reward, unlockedAfter;
    const char* event;
  } cases[] = {
      {1, 1, true, 5000, 2, "analytics: boss_level_001_win"},
      {1, 2, true, 500, 2, "analytics: boss_level_001_win"},
      {3, 5, true, 1500, 5, "analytics: boss_level_003_win"},
      {2, 2, false, 0, 2, "analytics: boss_level_002_lose"},
  };
  DataManager::currentSkin("Knight");
  for (const auto& c : cases) {
    // The unlocked level is added because two cases share one event text.
    SCOPED_TRACE(c.event + std::to_string(c.unlocked));
    DataManager::currentBossLevelSelect(c.select);
    DataManager::currentBossLevel(c.unlocked);
    engine::Log::clear();
    const int before = DataManager::coin();
    ui->ActiveScreen(ScreenName::WINBOSS, true, true);
    boss()->SetStatusChallenge(c.isWin);
    EXPECT_EQ(DataManager::coin(), before + c.reward);
    EXPECT_EQ(DataManager::currentBossLevel(), c.unlockedAfter);
    EXPECT_EQ(engine::Log::count(c.event), 1u);
    EXPECT_EQ(boss()->coinEarnTxt->gameObject().activeSelf(), c.isWin);
    if (c.isWin) {
      EXPECT_EQ(boss()->coinEarnTxt->text, "+" + std::to_string(c.reward));
    }
    engine::SkeletonFigure* figure = boss()->skeletonAnimation->figure();
    EXPECT_EQ(figure->skinName(), "Knight");
    const std::string pose(figure->animationName());
    if (c.isWin) {
      EXPECT_EQ(pose.rfind("1_/Happy ", 0), 0u) << pose;
    } else {
      EXPECT_EQ(pose, "1_/Cry 1");
    }
  }
}

TEST_F(ScreensTest, BeatingTheLastBossLevelShippedPaysARepeatAsARepeat) {
  openGame();
  const int last = Battle::BossLevelPanel::BossLevelsThatExist();
  ASSERT_GE(last, 2);
  DataManager::currentBossLevelSelect(last);
  DataManager::currentBossLevel(last);
  // The first win stores the level after it; every later one is a repeat.
  const struct {
    int paid;
    int unlocked;
  } wins[] = {{last * 5000, last + 1}, {last * 500, last + 1}, {last * 500, last + 1}};
  for (const auto& w : wins) {
    SCOPED_TRACE(w.paid);
    const int before = DataManager::coin();
    ui->ActiveScreen(ScreenName::WINBOSS, true, true);
    boss()->SetStatusChallenge(true);
    EXPECT_EQ(DataManager::currentBossLevel(), w.unlocked);
    EXPECT_EQ(DataManager::coin(), before + w.paid);
  }
  // The panel still offers only the levels that exist.
  EXPECT_EQ(Battle::BossLevelPanel::HighestUnlocked(), last);
}

TEST_F(ScreensTest, TheAfterLevelInterstitialIsAskedForOnlyWhenTheSwitchIsZero) {
  // The helper is put in the scene before the game is built; its counter tells whether an
  // interstitial was asked for.
  auto& ads = scene().create("AdsHelper").add<rodove::sdk::AdsHelper>();
  openGame();
  DataManager::levelSelect(2);
  // 1 comes first and must leave the counter as it was, then 0 must raise it by one. The reward is
  // paid in both rounds.
  for (const int after : {1, 0}) {
    SCOPED_TRACE(after);
    rodove::sdk::PrefsUtil::showAdAfterLevel(after);
    const int asked = ads.deltaloverCountFull;
    const int before = DataManager::coin();
    win()->InitializeCharts({}, true);
    EXPECT_EQ(ads.deltaloverCountFull, asked + (after == 0 ? 1 : 0));
    EXPECT_GE(DataManager::coin(), before + 310);
  }
}

TEST_F(ScreensTest, TheMenuShowsTheLevelReachedAndPlaysIt) {
  openGame();
  // Level reached and level selected differ, so the check after Play shows that the selection was
  // moved from 2 to 5.
  DataManager::currentLevel(5);
  DataManager::levelSelect(2);
  // Panels left open over the menu close when it is shown again.
  ASSERT_NE(menu()->levelPanel, nullptr);
  ASSERT_NE(menu()->bossLevelPanel, nullptr);
  menu()->levelPanel->Open();
  menu()->bossLevelPanel->Open();
  menu()->equipmentScreen->ActiveScreen();
  ui->ActiveScreen(ScreenName::MENU, true, true);
  EXPECT_EQ(menu()->currentLevelText->text, "LEVEL 5");
  EXPECT_FALSE(menu()->levelPanel->gameObject().activeSelf());
  EXPECT_FALSE(menu()->bossLevelPanel->gameObject().activeSelf());
  EXPECT_FALSE(menu()->equipmentScreen->gameObject().activeSelf());
  // Set to the other mode, so that finding CAMPAIGN afterwards is the work of the click.
  game->gameMode = Battle::GAMEMODE::BOSS;
  menu()->playButton->click();
  step();
  EXPECT_EQ(game->gameMode, Battle::GAMEMODE::CAMPAIGN);
  EXPECT_EQ(DataManager::levelSelect(), 5);
  EXPECT_TRUE(shown(ScreenName::INGAME));
}

TEST_F(ScreensTest, TheMysteryCardButtonOpensTheMysteryCards) {
  openGame();
  Battle::Popup* cards = nullptr;
  for (Battle::Popup* popup : Battle::PopupManager::Instance()->popups) {
    if (popup->popupName == Battle::PopupName::MISTERYCARD) cards = popup;
  }
  ASSERT_NE(cards, nullptr);
  ASSERT_FALSE(cards->gameObject().activeSelf());
  menu()->openMisteryCardBtn->click();
  EXPECT_TRUE(cards->gameObject().activeSelf());
}

TEST_F(ScreensTest, GoingBackToTheMenuAsksForTheTopBanner) {
  auto& ads = scene().create("AdsHelper").add<rodove::sdk::AdsHelper>();
  openGame();
  ui->ActiveScreen(ScreenName::WIN, true, true);
  ASSERT_FALSE(menu()->equipmentScreen->gameObject().activeSelf());
  engine::Log::clear();
  win()->homeBtn->click();
  step();
  EXPECT_TRUE(shown(ScreenName::MENU));
  EXPECT_EQ(engine::Log::count("mysdk: ads helper showbanner w=320"), 1u);
  EXPECT_TRUE(ads.isShowBanner);
  EXPECT_EQ(ads.bnLocation, rodove::sdk::AD_BANNER_POS::TOP);
}

TEST_F(ScreensTest, AnEmptyNameEditPutsTheStoredNameBack) {
  openGame();
  engine::UiInputField& field = *menu()->inputField;
  EXPECT_EQ(field.text(), "YOU");
  field.beginEdit();
  // One press per letter of YOU, each released in a frame of its own so that the next press counts
  // as new.
  for (int i = 0; i < 3; ++i) {
    engine::Input::injectKeyDown(engine::Key::Backspace);
    step();
    engine::Input::injectKeyUp(engine::Key::Backspace);
    step();
  }
  EXPECT_EQ(field.text(), "");
  // Enter on an empty field ends the edit, restores the shown name and leaves the stored one
  // unchanged.
  engine::Input::injectKeyDown(engine::Key::Enter);
  step();
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(field.text(), "YOU");
  EXPECT_EQ(DataManager::userName(), "YOU");

  // Enter is released before it is needed again. The typed text goes behind the restored name,
  // which gives YOURider.
  engine::Input::injectKeyUp(engine::Key::Enter);
  field.beginEdit();
  engine::Input::injectText("Rider");
  step();
  engine::Input::injectKeyDown(engine::Key::Enter);
  step();
  EXPECT_EQ(DataManager::userName(), "YOURider");
  EXPECT_EQ(menu()->inputField->textComponent->text, "YOURider");
}

TEST_F(ScreensTest, TheAddCoinsButtonExistsOnlyInADevelopmentBuild) {
  for (const bool development : {false, true}) {
    SCOPED_TRACE(development);
    // The second round starts on a fresh engine, so it does not build a second game beside the
    // first.
    if (development) restartEngine();
    engine::Development::setEnabled(development);
    openGame();
    const int before = DataManager::coin();
    EXPECT_EQ(menu()->addGold->gameObject().activeSelf(), development);
    // Raising the signal directly bypasses the hidden button, so the first round shows that
    // nothing behind it adds coins either.
    menu()->addGold->clicked.raise();
    EXPECT_EQ(DataManager::coin(), before + (development ? 50000 : 0));
  }
}

TEST_F(ScreensTest, TheInGameScreenShowsTimeBarsAndTheScoreBoardOutsideBossFights) {
  openGame();
  Battle::IngameScreen& screen = *ingame();
  screen.UpdateTime(59.99f);
  EXPECT_EQ(screen.timerText->text, "59");
  EXPECT_NEAR(screen.fillImg->fillAmount, 0.99f, 1e-3f);
  screen.UpdateTime(0.0f);
  EXPECT_EQ(screen.timerText->text, "0");
  EXPECT_FLOAT_EQ(screen.fillImg->fillAmount, 0.0f);

  for (const auto mode : {Battle::GAMEMODE::CAMPAIGN, Battle::GAMEMODE::BOSS}) {
    game->gameMode = mode;
    screen.victoryAnnouncement->setActive(true);
    screen.loseAnnouncement->setActive(true);
    screen.bossDefeat->setActive(true);
    ui->ActiveScreen(ScreenName::INGAME, true, false);
    EXPECT_EQ(screen.scoreBoard->gameObject().activeSelf(), mode != Battle::GAMEMODE::BOSS);
    // A boss fight has no clock: no timer standing at 0 all along.
    EXPECT_EQ(screen.timerText->gameObject().activeInHierarchy(), mode != Battle::GAMEMODE::BOSS);
    EXPECT_EQ(screen.fillImg->gameObject().activeInHierarchy(), mode != Battle::GAMEMODE::BOSS);
    EXPECT_FALSE(screen.victoryAnnouncement->activeSelf());
    EXPECT_FALSE(screen.loseAnnouncement->activeSelf());
    EXPECT_FALSE(screen.bossDefeat->activeSelf());
    EXPECT_FALSE(screen.bossHealthBar->gameObject().activeSelf());
  }
}

TEST_F(ScreensTest, TheSettingsOpenOnlyWhileTheMatchRunsAndPauseIt) {
  openGame();
  Battle::PopupManager& popups = *Battle::PopupManager::Instance();
  ui->ActiveScreen(ScreenName::INGAME, true, false);
  // RUNNING comes last because it leaves the popup queued, which would spoil the count of 0
  // expected for the other states.
  for (const auto state :
       {Battle::GAMESTATE::STOP, Battle::GAMESTATE::PAUSE, Battle::GAMESTATE::RUNNING}) {
    SCOPED_TRACE(static_cast<int>(state));
    game->currentState = state;
    ingame()->openSetting->click();
    const bool running = state == Battle::GAMESTATE::RUNNING;
    EXPECT_EQ(popups.popupQueue.size(), running ? 1u : 0u);
    // Opened over a running match, the settings pause it; otherwise nothing changes.
    EXPECT_EQ(game->currentState, running ? Battle::GAMESTATE::PAUSE : state);
  }
}

TEST_F(ScreensTest, TheLoseScreenReplaysOrGoesHomeAndTheReviveScreenIsNamed) {
  openGame();
  auto* lose = screen<Battle::LoseScreen>(ScreenName::LOSE);
  ASSERT_NE(lose, nullptr);
  ASSERT_NE(ui->GetScreen(ScreenName::REVIVE), nullptr);
  EXPECT_FALSE(shown(ScreenName::LOSE));
  EXPECT_FALSE(shown(ScreenName::REVIVE));
  ui->ActiveScreen(ScreenName::LOSE, true, true);
  lose->replay->click();
  step();
  EXPECT_TRUE(shown(ScreenName::INGAME));
  EXPECT_FALSE(shown(ScreenName::LOSE));
  // The replay hid this screen, so it is opened again to try the other button.
  ui->ActiveScreen(ScreenName::LOSE, true, true);
  lose->homeBtn->click();
  step();
  EXPECT_TRUE(shown(ScreenName::MENU));
}

}  // namespace
