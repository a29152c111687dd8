#include "match/ui/ingame_screen.hpp"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/image.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/shape_renderer.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_rect.hpp"
#include "engine/ui/ui_text.hpp"
#include "game/common/fill_bar.hpp"
#include "match/data/data_manager.hpp"
#include "match/flow/arena_scene.hpp"
#include "match/flow/game_manager.hpp"
#include "match/level/level_controller.hpp"
#include "match/score/score_board.hpp"
#include "match/score/score_board_element.hpp"
#include "match/ui/menu_screen.hpp"
#include "match/ui/popup.hpp"
#include "match/ui/popup_manager.hpp"
#include "match/ui/ui_manager.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using Battle::ScreenName;

engine::ScreenRect rectOf(const engine::GameObject& object) {
  return object.get<engine::UiRect>()->screenRect();
}

bool overlap(const engine::ScreenRect& a, const engine::ScreenRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The in-game screen over a running match of the level with the most fighters, at a phone's
// two common sizes, headless.
class IngameScreenLayoutTest : public testing_support::EngineTest,
                               public testing::WithParamInterface<glm::ivec2> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::setSize(GetParam().x, GetParam().y);
    Battle::ArenaScene::BuildGame(scene());
    step();
    for (Battle::Popup* popup : Battle::PopupManager::Instance()->popups) {
      if (popup->gameObject().activeSelf()) popup->Hide();
    }
    Battle::DataManager::currentLevel(16);
    Battle::DataManager::levelSelect(16);
    ui = Battle::UIManager::Instance();
    ingame = dynamic_cast<Battle::IngameScreen*>(ui->GetScreen(ScreenName::INGAME));
    dynamic_cast<Battle::MenuScreen*>(ui->GetScreen(ScreenName::MENU))->playButton->click();
    run(Battle::LevelController::kCountdownSettle + Battle::LevelController::kCountdownReady + 0.5);
    ASSERT_EQ(Battle::GameManager::Instance()->currentState, Battle::GAMESTATE::RUNNING);
  }

  std::shared_ptr<engine::Image> frame(const std::string& name) {
    const std::filesystem::path file = dataPath() / (name + ".png");
    EXPECT_TRUE(engine::RenderService::current()->screenshot(file));
    return engine::Image::loadFile(file);
  }

  Battle::UIManager* ui = nullptr;
  Battle::IngameScreen* ingame = nullptr;
};

TEST_P(IngameScreenLayoutTest, TheScoreBoardLeavesTheArenaReadable) {
  const std::vector<Battle::ScoreBoardElement*>& rows = ingame->scoreBoard->elements;
  ASSERT_EQ(rows.size(), 7u);
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const Battle::ScoreBoardElement* row : rows) {
    const engine::ScreenRect r = rectOf(row->gameObject());
    x0 = std::min(x0, r.x);
    y0 = std::min(y0, r.y);
    x1 = std::max(x1, r.x + r.width);
    y1 = std::max(y1, r.y + r.height);
  }
  const float screen = static_cast<float>(engine::Screen::width() * engine::Screen::height());
  const engine::ScreenRect board{x0, y0, x1 - x0, y1 - y0};
  // Seven rows take no more than a twentieth of the view, inside it.
  EXPECT_LE(board.width * board.height, screen * 0.05f);
  EXPECT_GE(board.x, 0.0f);
  EXPECT_LE(board.x + board.width, static_cast<float>(engine::Screen::width()));
  EXPECT_LE(board.y + board.height, static_cast<float>(engine::Screen::height()));
  // Clear of the rest of the head of the screen.
  const engine::GameObject* others[] = {
      &ingame->playerHealthBar->gameObject(), &ingame->playerFPBar->gameObject(),
      ingame->timerText->gameObject().parentObject(), &ingame->openSetting->gameObject()};
  for (const engine::GameObject* other : others) {
    EXPECT_FALSE(overlap(board, rectOf(*other))) << other->name();
  }
}

TEST_P(IngameScreenLayoutTest, NothingOfTheArenaShowsThroughThePlayersBarsOrTheTimer) {
  // Held still, so two frames differ only by what is put in the arena between them.
  Battle::GameManager::Instance()->PauseGame();
  step();
  const auto clear = frame("clear");
  // A bright strip across the head of the view, where fighters and their bars pass.
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  engine::GameObject& strip = scene().create("Strip");
  const glm::vec2 middle = camera->center();
  strip.setPosition({middle.x, middle.y + camera->size * 0.8f, 0.0f});
  auto& shape = strip.add<engine::ShapeRenderer>();
  shape.size = {camera->halfWidth() * 2.0f, camera->size * 0.5f};
  shape.color = engine::Color::hex(0x00FF00);
  shape.layer = 100;
  step();
  const auto covered = frame("covered");
  ASSERT_NE(clear, nullptr);
  ASSERT_NE(covered, nullptr);

  const engine::GameObject* parts[] = {
      &ingame->playerHealthBar->gameObject(), &ingame->playerHealthBar->lifeCountTxt->gameObject(),
      &ingame->playerFPBar->gameObject(), ingame->timerText->gameObject().parentObject()};
  const int height = covered->height();
  for (const engine::GameObject* part : parts) {
    SCOPED_TRACE(part->name());
    const engine::ScreenRect r = rectOf(*part);
    int differing = 0;
    for (int y = static_cast<int>(r.y) + 1; y < static_cast<int>(r.y + r.height) - 1; y += 2) {
      for (int x = static_cast<int>(r.x) + 1; x < static_cast<int>(r.x + r.width) - 1; x += 2) {
        // Image rows count from the top.
        const engine::Color a = clear->pixel(x, height - 1 - y);
        const engine::Color b = covered->pixel(x, height - 1 - y);
        if (a.r != b.r || a.g != b.g || a.b != b.b) ++differing;
      }
    }
    EXPECT_EQ(differing, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, IngameScreenLayoutTest,
                         testing::Values(glm::ivec2(1280, 720), glm::ivec2(1920, 1080)),
                         [](const testing::TestParamInfo<glm::ivec2>& info) {
                           return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
