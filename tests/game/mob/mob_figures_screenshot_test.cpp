// The mobs as a player meets them: a campaign level with mobs, and every kind lined up in it,
// drawn headless at a phone's size. Set DUNVALE_MOB_SHOTS to a folder to keep the pictures.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/skeleton_figure.hpp"
#include "engine/assets/pool_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/image.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/ui_button.hpp"
#include "game/character/character.hpp"
#include "game/mob/ground_enemy.hpp"
#include "game/mob/mob_template.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_manager.hpp"
#include "match/data/data_manager.hpp"
#include "match/flow/arena_scene.hpp"
#include "match/flow/game_manager.hpp"
#include "match/level/level_controller.hpp"
#include "match/ui/menu_screen.hpp"
#include "match/ui/popup.hpp"
#include "match/ui/popup_manager.hpp"
#include "match/ui/ui_manager.hpp"
#include "tests/support/engine_test.hpp"

namespace {

class MobFiguresScreenshotTest : public testing_support::EngineTest {
 protected:
  // A campaign match of `level`, running.
  void playLevel(int level) {
    engine::Screen::setSize(1280, 720);
    Battle::ArenaScene::BuildGame(scene());
    step();
    for (Battle::Popup* popup : Battle::PopupManager::Instance()->popups) {
      if (popup->gameObject().activeSelf()) popup->Hide();
    }
    Battle::DataManager::currentLevel(level);
    step();
    auto* menu = dynamic_cast<Battle::MenuScreen*>(
        Battle::UIManager::Instance()->GetScreen(Battle::ScreenName::MENU));
    ASSERT_NE(menu, nullptr);
    menu->playButton->click();
    run(Battle::LevelController::kCountdownSettle + Battle::LevelController::kCountdownReady + 0.5);
    ASSERT_EQ(Battle::GameManager::Instance()->currentState, Battle::GAMESTATE::RUNNING);
  }

  // The frame as drawn, kept when asked; fails on a frame of few drawings.
  void shoot(const std::string& name) {
    engine::RenderService* render = engine::RenderService::current();
    ASSERT_NE(render, nullptr);
    const std::filesystem::path file = dataPath() / (name + ".png");
    ASSERT_TRUE(render->screenshot(file));
    if (const char* keep = std::getenv("DUNVALE_MOB_SHOTS")) {
      std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                                 std::filesystem::copy_options::overwrite_existing);
    }
    const auto image = engine::Image::loadFile(file);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), 1280);
    // The figures are drawn as many shapes each.
    EXPECT_GT(render->lastFrame().commands.size(), 200u);
  }
};

TEST_F(MobFiguresScreenshotTest, ALevelWithMobs) {
  playLevel(18);
  int mobs = 0;
  for (const auto& enemy : Battle::GameManager::Instance()->levelController->enemies) {
    if (enemy && enemy->characterType == Battle::CharacterType::Mob) ++mobs;
  }
  ASSERT_GT(mobs, 0);
  // The player walks up to the first mob, which comes into the picture.
  for (const auto& enemy : Battle::GameManager::Instance()->levelController->enemies) {
    if (!enemy || enemy->characterType != Battle::CharacterType::Mob) continue;
    const glm::vec3 mob = enemy->transform().position();
    Battle::PlayerManager::Instance()->playerController->transform().setPosition(
        {mob.x - 3.0f, mob.y + 0.5f, 0.0f});
    break;
  }
  run(1.5);
  shoot("mobs_level18");
}

// Every kind in a row in front of the player, standing still in its own look.
TEST_F(MobFiguresScreenshotTest, EveryKindLinedUp) {
  playLevel(8);
  const glm::vec3 at = Battle::PlayerManager::Instance()->playerController->transform().position();
  engine::ObjectPool& pool = engine::PoolRegistry::current().pool(Battle::MobTemplate::kPool);
  float x = at.x - 9.5f;
  for (std::string_view kind : Battle::MobTemplate::kKinds) {
    // None on the player's spot.
    if (std::abs(x - at.x) < 1.5f) x += 2.0f;
    engine::GameObject* o =
        pool.spawn(std::string(kind), {x, at.y + 0.5f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    ASSERT_NE(o, nullptr);
    auto* mob = o->get<Battle::GroundEnemy>();
    mob->Initialize();
    ASSERT_NE(mob->character, nullptr);
    x += 2.0f;
  }
  // Nobody fights: the figures stand as they are drawn.
  Battle::PlayerManager::Instance()->playerController->isInvincible = true;
  run(1.0);
  shoot("mobs_lineup");
}

}  // namespace
