#include "match/ui/setting_popup.hpp"

#include <string>

#include <gtest/gtest.h>

#include "engine/assets/pool_registry.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/ui_button.hpp"
#include "game/common/audio_manager.hpp"
#include "match/data/data_manager.hpp"
#include "match/flow/arena_scene.hpp"
#include "match/flow/game_manager.hpp"
#include "match/level/level_controller.hpp"
#include "match/level/level_info.hpp"
#include "match/ui/ingame_screen.hpp"
#include "match/ui/menu_screen.hpp"
#include "match/ui/popup.hpp"
#include "match/ui/popup_manager.hpp"
#include "match/ui/ui_manager.hpp"
#include "sdk/ads/placement/ad_canvas_helper.hpp"
#include "sdk/ads/placement/base_ad_canvas.hpp"
#include "sdk/core/prefs/prefs_base.hpp"
#include "sdk/core/sdk_manager.hpp"
#include "tests/sdk/ads/fakes/fake_network_scene.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using Battle::GameManager;
using Battle::GAMESTATE;
using Battle::ScreenName;
using Battle::SettingPopup;

class SettingPopupTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    openGame();
  }
  // Kept apart from SetUp because a test that restarts the engine has to build the game again and
  // replace every pointer below; the old ones point into the scene that is gone. The step comes
  // before the singletons are read, so the new scene has had a frame.
  void openGame() {
    Battle::ArenaScene::BuildGame(scene());
    step();
    game = GameManager::Instance();
    ui = Battle::UIManager::Instance();
    ingame = dynamic_cast<Battle::IngameScreen*>(ui->GetScreen(ScreenName::INGAME));
    setting = scene().findFirst<SettingPopup>(true);
    ASSERT_NE(setting, nullptr);
  }
  bool shown(const engine::GameObject* o) const { return o->activeSelf(); }
  bool shown(const engine::UiButton* b) const { return b->gameObject().activeSelf(); }
  bool open() const { return setting->gameObject().activeSelf(); }
  // Opens the popup without touching the menu's own button. ShowPopup brings it up and
  // ShowWhere(MENU) picks the menu kind, which the tests recognise by isIngame being false and the
  // rating button showing.
  void openFromMenu() {
    Battle::PopupManager::Instance()->ShowPopup(Battle::PopupName::SETTING);
    setting->ShowWhere(ScreenName::MENU);
    step();
  }
  // The fallback 12345 differs from the values the tests expect (1, -1 and 0), so a key that was
  // never written fails the comparison instead of passing by chance.
  static int stored(const char* key) {
    return rodove::sdk::PrefsBase::Instance().getInt(key, 12345);
  }
  // Starts a match from the menu and sits out both parts of the countdown. The extra 0.1 seconds
  // carries the clock past the boundary, so the state is RUNNING and not still on the edge. The
  // helper returns void because the ASSERT macros leave the function with a plain return.
  void playToFight() {
    dynamic_cast<Battle::MenuScreen*>(ui->GetScreen(ScreenName::MENU))->playButton->click();
    run(Battle::LevelController::kCountdownSettle + Battle::LevelController::kCountdownReady + 0.1);
    ASSERT_EQ(game->currentState, GAMESTATE::RUNNING);
  }

  GameManager* game = nullptr;
  Battle::UIManager* ui = nullptr;
  Battle::IngameScreen* ingame = nullptr;
  SettingPopup* setting = nullptr;
};

TEST_F(SettingPopupTest, EveryPopupTheGameShowsIsThereWhenAsked) {
  Battle::PopupManager* popups = Battle::PopupManager::Instance();
  for (Battle::PopupName name : {Battle::PopupName::DAILYREWARD, Battle::PopupName::MISTERYCARD}) {
    Battle::Popup* popup = popups->ShowPopup(name);
    ASSERT_NE(popup, nullptr) << Battle::ToString(name);
    step();
    popup->Hide();
    step();
  }
  // A running match is needed before the settings are opened from the match screen: during the
  // countdown its pause button opens nothing, as a later test checks.
  playToFight();
  ingame->OpenSetting();
  step();
  ASSERT_TRUE(open());
  setting->Hide();
  step();
  Battle::Popup* tutorial = popups->ShowPopup(Battle::PopupName::TUTORIAL);
  ASSERT_NE(tutorial, nullptr);
  step();
  tutorial->Hide();
  step();
  // Checked last, so the log covers the popups shown above, the settings and the tutorial
  // included.
  EXPECT_FALSE(engine::Log::contains("the game shows the popup"));
  EXPECT_FALSE(engine::Log::contains("Not Found that popup"));
}

TEST_F(SettingPopupTest, TheTogglesApplyAtOnceAndAreStored) {
  Battle::AudioManager* audio = Battle::AudioManager::Instance();
  ASSERT_TRUE(audio->musicPlayer->isPlaying());
  openFromMenu();
  ASSERT_TRUE(open());
  EXPECT_TRUE(shown(setting->checkMusic));
  EXPECT_TRUE(shown(setting->checkSoundFx));
  EXPECT_TRUE(shown(setting->checkVibration));

  setting->buttonMusic->click();
  step();
  // Music is stored as 1 when on and -1 when off, while vibration further down uses 0 for off.
  // Code that reads these keys cannot treat them alike.
  EXPECT_EQ(stored("bt_music_setting"), -1);
  EXPECT_FALSE(shown(setting->checkMusic));
  EXPECT_FALSE(audio->musicPlayer->isPlaying());
  setting->buttonMusic->click();
  step();
  EXPECT_EQ(stored("bt_music_setting"), 1);
  EXPECT_TRUE(shown(setting->checkMusic));
  EXPECT_TRUE(audio->musicPlayer->isPlaying());

  setting->buttonSoundFx->click();
  step();
  EXPECT_EQ(stored("bt_sound_setting"), -1);
  EXPECT_FALSE(shown(setting->checkSoundFx));
  // Effects are silent from the next one on.
  audio->PlayOneShot("Victory", 1.0f, 0.0f, nullptr);
  EXPECT_FALSE(audio->soundPlayer->isPlaying());

  setting->buttonVibration->click();
  step();
  EXPECT_EQ(stored("key_config_vibrate"), 0);
  EXPECT_FALSE(shown(setting->checkVibration));
  // Two clicks with no step between them switch vibration on and off again, so the stored value
  // ends at 0 as before. If one of the two were lost, the other state would be stored.
  setting->buttonVibration->click();
  setting->buttonVibration->click();
  step();
  EXPECT_EQ(stored("key_config_vibrate"), 0);

  // The next run reads them back, and the marks show them.
  restartEngine();
  // The preferences outlive the restart but the scene does not, so the game is built anew and the
  // setting pointer replaced before its marks are read.
  openGame();
  EXPECT_EQ(GameManager::MusicSetting(), 1);
  EXPECT_EQ(GameManager::SoundSetting(), -1);
  EXPECT_EQ(GameManager::VibrateSetting(), 0);
  openFromMenu();
  EXPECT_TRUE(shown(setting->checkMusic));
  EXPECT_FALSE(shown(setting->checkSoundFx));
  EXPECT_FALSE(shown(setting->checkVibration));
}

TEST_F(SettingPopupTest, FromTheMenuItOffersRateAndPausesNothing) {
  openFromMenu();
  EXPECT_FALSE(setting->isIngame);
  EXPECT_TRUE(shown(setting->buttonRating));
  EXPECT_FALSE(shown(setting->buttonHome));
  EXPECT_FALSE(shown(setting->buttonRestart));
  EXPECT_EQ(game->currentState, GAMESTATE::STOP);
  setting->buttonClose->click();
  step();
  EXPECT_FALSE(open());
  // Closing must leave STOP alone: no match was paused by this opening, so there is none to
  // resume.
  EXPECT_EQ(game->currentState, GAMESTATE::STOP);
}

TEST_F(SettingPopupTest, ThePauseButtonPausesTheMatchUntilThePopupCloses) {
  // During the countdown the button does nothing.
  dynamic_cast<Battle::MenuScreen*>(ui->GetScreen(ScreenName::MENU))->playButton->click();
  step();
  ingame->openSetting->click();
  step();
  EXPECT_FALSE(open());
  // Long enough for the countdown that began with the click on play to finish, as the next
  // assertion demands.
  run(3.0);
  ASSERT_EQ(game->currentState, GAMESTATE::RUNNING);

  ingame->openSetting->click();
  step();
  ASSERT_TRUE(open());
  EXPECT_TRUE(setting->isIngame);
  EXPECT_EQ(game->currentState, GAMESTATE::PAUSE);
  EXPECT_TRUE(shown(setting->buttonHome));
  EXPECT_TRUE(shown(setting->buttonRestart));
  EXPECT_FALSE(shown(setting->buttonRating));
  // The level timer counts down, so it is compared twice with this reading. If it stood at 60, it
  // must still be 60 after two paused seconds, and below 59.5 after one second of play; the half
  // second is slack for the steps.
  const float timer = game->levelTimer;
  run(2.0);
  EXPECT_FLOAT_EQ(game->levelTimer, timer);

  setting->buttonClose->click();
  step();
  EXPECT_FALSE(open());
  EXPECT_EQ(game->currentState, GAMESTATE::RUNNING);
  run(1.0);
  EXPECT_LT(game->levelTimer, timer - 0.5f);
}

// Menu and match share one popup object, so what the match's opening left in it, the isIngame flag
// and the choice of buttons, has to be overwritten when the menu opens it.
TEST_F(SettingPopupTest, TheMenusButtonOpensTheMenusKindAfterAMatchOpenedTheOther) {
  playToFight();
  ingame->openSetting->click();
  step();
  ASSERT_TRUE(setting->isIngame);
  setting->buttonHome->click();
  step();
  dynamic_cast<Battle::MenuScreen*>(ui->GetScreen(ScreenName::MENU))->settingBtn->click();
  step();
  ASSERT_TRUE(open());
  EXPECT_FALSE(setting->isIngame);
  EXPECT_TRUE(shown(setting->buttonRating));
  EXPECT_FALSE(shown(setting->buttonHome));
  setting->buttonClose->click();
  step();
  // Closing it resumes no match on the menu.
  EXPECT_EQ(game->currentState, GAMESTATE::STOP);
}

TEST_F(SettingPopupTest, HomeLeavesTheMatchForTheMenu) {
  playToFight();
  ingame->openSetting->click();
  step();
  setting->buttonHome->click();
  step();
  EXPECT_FALSE(open());
  EXPECT_EQ(game->currentState, GAMESTATE::STOP);
  EXPECT_TRUE(ui->GetScreen(ScreenName::MENU)->gameObject().activeSelf());
  // The level itself has to be released, not just covered by the menu screen.
  EXPECT_EQ(game->levelController->currentLevel, nullptr);
}

// Every object out of the match's pools.
int spawned() {
  // A pool that cannot be found counts as zero, so this may be called whether or not each of the
  // four exists.
  engine::PoolRegistry& pools = engine::PoolRegistry::current();
  int count = 0;
  for (const char* name : {"Character", "Item", "Projectile", "FX"}) {
    if (engine::ObjectPool* pool = pools.find(name)) count += pool->spawnedCount();
  }
  return count;
}

TEST_F(SettingPopupTest, RestartingFiftyTimesLeavesNoPooledObjectBehind) {
  // A level with two billboards, which go back to their providers' pools at each restart.
  AdCanvasHelper& billboards = AdCanvasHelper::CreateInScene(scene());
  step();
  const auto boards = [&billboards](bool outOnly) {
    std::size_t n = 0;
    for (const auto& [kind, provider] : billboards.listAdUse) {
      n += outOnly ? provider->countInUse() : provider->countAll();
    }
    return n;
  };
  Battle::DataManager::currentLevel(3);
  Battle::DataManager::levelSelect(3);
  playToFight();
  const int oneLevel = spawned();
  ASSERT_GT(oneLevel, 0);
  ASSERT_EQ(boards(true), 2u);
  const std::size_t boardsMade = boards(false);
  for (int i = 0; i < 50; ++i) {
    SCOPED_TRACE(i);
    // Weapon drops lying about when the restart comes.
    for (int d = 0; d < 4; ++d) game->levelController->SpawnItem({0.0f, 1.0f, 0.0f});
    ingame->openSetting->click();
    step();
    ASSERT_TRUE(open());
    setting->buttonRestart->click();
    step();
    EXPECT_FALSE(open());
    ASSERT_NE(game->levelController->currentLevel, nullptr);
    EXPECT_EQ(game->levelController->currentLevel->gameObject().name(), "Lv 3");
    EXPECT_EQ(spawned(), oneLevel);
    EXPECT_EQ(boards(true), 2u);
    EXPECT_EQ(boards(false), boardsMade);
    run(Battle::LevelController::kCountdownSettle + Battle::LevelController::kCountdownReady + 0.1);
    ASSERT_EQ(game->currentState, GAMESTATE::RUNNING);
  }
}

// An interstitial network that keeps its ad open until the test closes it.
class SettingPopupAdTest : public SettingPopupTest {
 protected:
  void SetUp() override {
    SettingPopupTest::SetUp();
    auto& startUp = scene().create("SDKManager").add<rodove::sdk::SDKManager>();
    startUp.counSessionGame = 1;
    startUp.flagNewDay = false;
    rodove::sdk::PrefsBase& prefs = rodove::sdk::PrefsBase::Instance();
    prefs.setInt("cf_fullDeltatime", 0);
    prefs.setString("cf_step_full", "cir:0");
    ads_fakes::FakeAdsScript script;
    script.fullShow = ads_fakes::ShowAnswer::StaysOpen;
    network = &ads_fakes::InstallFakeNetwork(scene(), script);
    step();
    network->setFullLoaded(true);
  }
  // Play, the interstitial before the level closed, into the fight.
  void playPastTheAd() {
    dynamic_cast<Battle::MenuScreen*>(ui->GetScreen(ScreenName::MENU))->playButton->click();
    step();
    ASSERT_EQ(network->fullShowCalls, 1);
    network->endFull();
    run(3.0);
    ASSERT_EQ(game->currentState, GAMESTATE::RUNNING);
  }
  // Restart from the settings, with the next interstitial loaded: it shows and stays up.
  void restartBehindAnAd() {
    network->setFullLoaded(true);
    ingame->openSetting->click();
    step();
    setting->buttonRestart->click();
    step();
    ASSERT_EQ(network->fullShowCalls, 2);
  }
  ads_fakes::FakeAdsAdapter* network = nullptr;
};

TEST_F(SettingPopupAdTest, RestartLetsTheLevelGoBeforeTheInterstitialShows) {
  playPastTheAd();
  ASSERT_GT(spawned(), 0);
  restartBehindAnAd();
  // While the ad is up, nothing of the old level stands.
  EXPECT_EQ(game->levelController->currentLevel, nullptr);
  EXPECT_EQ(spawned(), 0);
  network->endFull();
  run(0.5);
  ASSERT_NE(game->levelController->currentLevel, nullptr);
  EXPECT_EQ(game->levelController->currentLevel->gameObject().name(), "Lv 1");
  EXPECT_GT(spawned(), 0);
}

TEST_F(SettingPopupAdTest, AnAdLongerThanTheTimeLeftEndsNothingOfTheRestartedMatch) {
  playPastTheAd();
  // Near the end of the old match's time.
  game->levelTimer = 1.0f;
  const int coins = Battle::DataManager::coin();
  restartBehindAnAd();
  EXPECT_EQ(game->currentState, GAMESTATE::STOP);
  // The ad stays up past the old match's last second, its end and a result's length.
  run(8.0);
  EXPECT_FALSE(game->finishLevel);
  EXPECT_FALSE(ui->GetScreen(ScreenName::WIN)->gameObject().activeSelf());
  EXPECT_EQ(Battle::DataManager::levelSelect(), 1);
  EXPECT_EQ(Battle::DataManager::coin(), coins);

  network->endFull();
  run(0.5);
  ASSERT_NE(game->levelController->currentLevel, nullptr);
  EXPECT_TRUE(ingame->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(game->levelTimer, GameManager::kCampaignSeconds);
}

}  // namespace
