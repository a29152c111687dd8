#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_rect.hpp"
#include "game/boss/boss.hpp"
#include "game/boss/boss_fight_arena.hpp"
#include "game/player/attack_button.hpp"
#include "game/player/player_manager.hpp"
#include "game/player/touch_button.hpp"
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
#include "sdk/core/prefs/prefs_util.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using Battle::GameManager;
using Battle::ScreenName;

// The boss arenas as a player sees them, at a phone's two common sizes, headless: the
// fighters stand where they do in a campaign level, clear of the touch buttons.
class BossArenaScreenshotTest : public testing_support::EngineTest,
                                public testing::WithParamInterface<glm::ivec2> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::setSize(GetParam().x, GetParam().y);
    built = Battle::ArenaScene::BuildGame(scene());
    step();
    game = GameManager::Instance();
    ingame = dynamic_cast<Battle::IngameScreen*>(
        Battle::UIManager::Instance()->GetScreen(ScreenName::INGAME));
    // No daily reward over the menu, no tutorial over the fight.
    for (Battle::Popup* popup : Battle::PopupManager::Instance()->popups) {
      if (popup->gameObject().activeSelf()) popup->Hide();
    }
    rodove::sdk::PrefsUtil::countShowTutorial(2);
    step();
  }

  // Screen pixels above the bottom where this height above the ground's top (y = 0) shows.
  static float heightOnScreen(float y) {
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->worldToScreen({0.0f, y}).y : 0.0f;
  }

  // The highest top edge of the buttons at the bottom right, in screen pixels.
  float buttonsTop() const {
    float top = 0.0f;
    for (const engine::Component* button :
         {static_cast<const engine::Component*>(ingame->jumpButton),
          static_cast<const engine::Component*>(ingame->lightAttack)}) {
      const engine::ScreenRect r = button->gameObject().get<engine::UiRect>()->screenRect();
      top = std::max(top, r.y + r.height);
    }
    return top;
  }

  void keepShot(const std::string& name) {
    engine::RenderService* render = engine::RenderService::current();
    ASSERT_NE(render, nullptr);
    const std::filesystem::path file = dataPath() / (name + ".png");
    ASSERT_TRUE(render->screenshot(file));
    if (const char* keep = std::getenv("DUNVALE_UI_SHOTS")) {
      std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }

  // A fighter's middle, this far above its feet.
  static constexpr float kWaist = 1.0f;

  std::string sizeName() const {
    return std::to_string(GetParam().x) + "x" + std::to_string(GetParam().y);
  }

  Battle::ArenaScene::Built built;
  GameManager* game = nullptr;
  Battle::IngameScreen* ingame = nullptr;
};

TEST_P(BossArenaScreenshotTest, TheArenasFrameTheGroundAsTheCampaignLevelsDo) {
  dynamic_cast<Battle::MenuScreen*>(Battle::UIManager::Instance()->GetScreen(ScreenName::MENU))
      ->playButton->click();
  run(Battle::LevelController::kCountdownSettle + Battle::LevelController::kCountdownReady + 1.0);
  ASSERT_EQ(game->currentState, Battle::GAMESTATE::RUNNING);
  const float campaignGround = heightOnScreen(0.0f);
  ASSERT_GT(heightOnScreen(kWaist), buttonsTop());

  for (int level : {1, 2, 3, 4, 5, 6, 7, 8}) {
    SCOPED_TRACE(testing::Message() << "boss level " << level);
    game->BackToMenu();
    step();
    Battle::DataManager::currentBossLevelSelect(level);
    game->OnSelectMode(Battle::GAMEMODE::BOSS);
    game->OnClickPlay();
    // The camera has framed the arena.
    run(Battle::BossFightArena::kCameraFrameTime + 0.5);
    ASSERT_EQ(game->currentState, Battle::GAMESTATE::RUNNING);
    keepShot("boss" + std::to_string(level) + "_" + sizeName());
    EXPECT_NEAR(heightOnScreen(0.0f), campaignGround, 0.02f * static_cast<float>(GetParam().y));
    // The fighters stand clear of the buttons, their bodies above them.
    EXPECT_GT(heightOnScreen(kWaist), buttonsTop());

    // Into the fight: the player before the bosses.
    Battle::BossFightArena* arena = game->levelController->currentLevel->bossFightArena;
    ASSERT_NE(arena, nullptr);
    engine::Input::injectKeyDown(engine::Key::D);
    for (int frame = 0; frame < 600 && !arena->battleActive; ++frame) step();
    run(0.6);
    engine::Input::injectKeyUp(engine::Key::D);
    run(arena->timeDelayBattleActive + 0.5);
    keepShot("boss" + std::to_string(level) + "_fight_" + sizeName());
    EXPECT_NEAR(heightOnScreen(0.0f), campaignGround, 0.02f * static_cast<float>(GetParam().y));
  }
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, BossArenaScreenshotTest,
                         testing::Values(glm::ivec2(1280, 720), glm::ivec2(1920, 1080)),
                         [](const testing::TestParamInfo<glm::ivec2>& info) {
                           return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
