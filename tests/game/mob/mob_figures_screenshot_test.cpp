// The mobs as a player meets them: a campaign level with mobs, and every kind lined up in it,
// drawn headless at a phone's size. Set DUNVALE_MOB_SHOTS to a folder to keep the pictures.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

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
#include "tests/game/mob/mob_fixture.hpp"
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
    const glm::vec3 mob = enemy->gameObject().position();
    Battle::PlayerManager::Instance()->playerController->gameObject().setPosition(
        {mob.x - 3.0f, mob.y + 0.5f, 0.0f});
    break;
  }
  run(1.5);
  shoot("mobs_level18");
}

// Every kind in a row in front of the player, standing still in its own look.
TEST_F(MobFiguresScreenshotTest, EveryKindLinedUp) {
  playLevel(8);
  const glm::vec3 at = Battle::PlayerManager::Instance()->playerController->gameObject().position();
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

namespace {

using battle_test::MobFixture;

class MobFiguresTest : public MobFixture {};

struct Look {
  glm::vec2 size{0.0f};  // the figure's bounding box
  engine::Color main;    // the colour that covers most of it
};

float area(const engine::FigureShape& s) {
  switch (s.kind) {
    case engine::FigureShape::Kind::Circle:
      return 3.14159f * s.radius * s.radius;
    case engine::FigureShape::Kind::Capsule:
      return glm::length(s.points[1] - s.points[0]) * 2.0f * s.radius +
             3.14159f * s.radius * s.radius;
    case engine::FigureShape::Kind::Quad: {
      const glm::vec2 a = s.points[1] - s.points[0];
      const glm::vec2 b = s.points[3] - s.points[0];
      return std::fabs(a.x * b.y - a.y * b.x);
    }
  }
  return 0.0f;
}

Look lookOf(const engine::SkeletonFigure& figure) {
  std::vector<engine::FigureShape> shapes;
  figure.appendWorldShapes(shapes);
  glm::vec2 lo(1e9f), hi(-1e9f);
  std::vector<std::pair<engine::Color, float>> cover;
  for (const engine::FigureShape& s : shapes) {
    const int n = s.kind == engine::FigureShape::Kind::Quad      ? 4
                  : s.kind == engine::FigureShape::Kind::Capsule ? 2
                                                                 : 1;
    for (int i = 0; i < n; ++i) {
      lo = glm::min(lo, s.points[static_cast<std::size_t>(i)] - glm::vec2(s.radius));
      hi = glm::max(hi, s.points[static_cast<std::size_t>(i)] + glm::vec2(s.radius));
    }
    auto same = std::find_if(cover.begin(), cover.end(), [&](const auto& c) {
      return c.first.r == s.color.r && c.first.g == s.color.g && c.first.b == s.color.b;
    });
    if (same == cover.end()) {
      cover.push_back({s.color, area(s)});
    } else {
      same->second += area(s);
    }
  }
  Look look;
  look.size = hi - lo;
  float most = -1.0f;
  for (const auto& [colour, covered] : cover) {
    if (covered > most) {
      most = covered;
      look.main = colour;
    }
  }
  return look;
}

// A zombie, a spider, a skeleton, a pig, a gorilla and a creeper: any two differ in the
// shape of their silhouette or in their main colour.
TEST_F(MobFiguresTest, TheSixLooksDifferInSilhouetteOrColour) {
  const char* const kinds[] = {"Zombie", "Spider", "Skeleton", "Piglet", "Kong", "Creeper"};
  std::vector<Look> looks;
  float x = 0.0f;
  for (const char* kind : kinds) {
    Battle::GroundEnemy& mob = spawnMob(kind, {x, 0.0f}, 1, false);
    x += 20.0f;
    step();
    const auto* figure = mob.animatorHandle->gameObject().get<engine::SkeletonFigure>();
    ASSERT_NE(figure, nullptr) << kind;
    looks.push_back(lookOf(*figure));
  }
  for (std::size_t i = 0; i < looks.size(); ++i) {
    for (std::size_t j = i + 1; j < looks.size(); ++j) {
      SCOPED_TRACE(testing::Message() << kinds[i] << " and " << kinds[j]);
      const float aspectI = looks[i].size.x / looks[i].size.y;
      const float aspectJ = looks[j].size.x / looks[j].size.y;
      const engine::Color a = looks[i].main;
      const engine::Color b = looks[j].main;
      const float colour = std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
      const float height = std::fabs(looks[i].size.y - looks[j].size.y);
      EXPECT_TRUE(std::fabs(aspectI - aspectJ) > 0.25f || height > 0.4f || colour > 0.3f)
          << "aspects " << aspectI << " / " << aspectJ << ", heights " << looks[i].size.y << " / "
          << looks[j].size.y << ", colour distance " << colour;
    }
  }
}

}  // namespace
