/*
 * Builds whole playable scenes through ArenaScene and drives them as a person would, with injected
 * keys and pointer presses, while simulated frames pass. Outcomes are read back from the player's
 * physics state, the in-game screen and the GameManager and UIManager singletons. The arena tests
 * share a fixture that builds the default level and lets it settle. The campaign tests build their
 * own scene, because the level to open comes from DataManager and has to be stored before the
 * build.
 */
#include "match/flow/arena_scene.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/ui_rect.hpp"
#include "game/character/character.hpp"
#include "game/character/core.hpp"
#include "game/character/movement.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_manager.hpp"
#include "game/player/static_thumb.hpp"
#include "game/player/touch_button.hpp"
#include "match/data/data_manager.hpp"
#include "match/flow/game_manager.hpp"
#include "match/level/level_controller.hpp"
#include "match/level/level_info.hpp"
#include "match/level/lobby_manager.hpp"
#include "match/score/score_board.hpp"
#include "match/score/score_board_element.hpp"
#include "match/ui/ingame_screen.hpp"
#include "match/ui/ui_manager.hpp"
#include "tests/support/engine_test.hpp"

namespace {

using engine::Input;
using engine::Key;

// Pointer events are injected at a screen position, so a widget is hit through the middle of its
// rectangle: x 100 with width 40 gives 120. The widget must carry a UiRect, since the result of
// get is dereferenced directly.
glm::vec2 centreOf(const engine::GameObject& widget) {
  const engine::ScreenRect r = widget.get<engine::UiRect>()->screenRect();
  return {r.x + r.width / 2, r.y + r.height / 2};
}

class ArenaSceneTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    built = Battle::ArenaScene::Build(scene(), nullptr, Battle::Arena::kDefaultLevel, false);
    player = built.player->playerController;
    screen = scene().findFirst<Battle::IngameScreen>();
    // Half a second of frames lets the player come to rest, so each arena test can begin with it
    // on the ground and the match running.
    run(0.5);
  }
  glm::vec3 position() const { return player->transform().position(); }
  float velocityY() const { return player->core->movement->currentVelecity.y; }
  // Press and release are in separate frames, so the UI gets a frame with the pointer down before
  // the one with it up. Both use the widget's centre, which makes the release land on the same
  // widget.
  void tap(const engine::GameObject& widget) {
    Input::injectPointerDown(centreOf(widget));
    step();
    Input::injectPointerUp(centreOf(widget));
    step();
  }

  Battle::ArenaScene::Built built;
  Battle::PlayerController* player = nullptr;
  Battle::IngameScreen* screen = nullptr;
};

TEST_F(ArenaSceneTest, ThePlayerStandsOnTheArenaWithTheInGameScreenUpAndTheMatchRunning) {
  ASSERT_NE(built.arena.root, nullptr);
  for (const char* piece : {"Ground", "WallLeft", "WallRight", "Platform"}) {
    EXPECT_NE(built.arena.root->transform().find(piece), nullptr) << piece;
  }
  EXPECT_EQ(Battle::GameManager::Instance()->currentState, Battle::GAMESTATE::RUNNING);
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->gameObject().activeInHierarchy());
  EXPECT_TRUE(player->isActive);
  EXPECT_TRUE(player->isOnGround);
  EXPECT_NEAR(position().x, built.arena.spawn.x, 1e-3f);
  // The resting height is the feet's 0.1 above a ground top at 0, the same offset as in the
  // platform test.
  EXPECT_NEAR(position().y, 0.1f, 0.02f);
  // The default weapon of the catalogue is in the hand.
  EXPECT_NE(player->character->currentWeapon, nullptr);
}

TEST_F(ArenaSceneTest, KeysRunJumpOntoThePlatformAndDash) {
  // Running right, two jumps clear the platform's left end and land on it.
  Input::injectKeyDown(Key::D);
  while (position().x < -3.0f) step();
  // Down, one step, up makes a press one frame long. D stays held through both jumps, and the
  // second press comes 0.3 s after the first, while the player is still in the air.
  Input::injectKeyDown(Key::Space);
  step();
  Input::injectKeyUp(Key::Space);
  run(0.3);
  Input::injectKeyDown(Key::Space);
  step();
  Input::injectKeyUp(Key::Space);
  run(0.8);
  Input::injectKeyUp(Key::D);
  run(0.6);
  EXPECT_TRUE(player->isOnGround);
  EXPECT_NEAR(position().y, 2.5f, 0.05f);  // the platform's top, 2.4, and the feet's 0.1

  Input::injectKeyDown(Key::LeftShift);
  step();
  Input::injectKeyUp(Key::LeftShift);
  // A dash is short, so its flags are read just 0.05 s after the press instead of after a settling
  // run.
  run(0.05);
  EXPECT_TRUE(player->isDashing);
  EXPECT_TRUE(player->isInvincible);
}

TEST_F(ArenaSceneTest, TheWallsHoldThePlayerInAndItSlidesDownThem) {
  Input::injectKeyDown(Key::Left);
  // Three seconds is more than the run to the left wall takes, so the rest of the time is spent
  // pushing against it. The player's centre must then stay between -15 and -14.5.
  run(3.0);
  EXPECT_GT(position().x, -15.0f);
  EXPECT_LT(position().x, -14.5f);
  // Frictionless against the wall: a jump into it comes down again.
  Input::injectKeyDown(Key::Space);
  // Left is still held during this jump, which keeps the player pressed to the wall. Friction
  // there could hold it up, and the ground check at the end would fail.
  step();
  Input::injectKeyUp(Key::Space);
  run(1.5);
  Input::injectKeyUp(Key::Left);
  EXPECT_TRUE(player->isOnGround);
  EXPECT_NEAR(position().y, 0.1f, 0.02f);
}

TEST_F(ArenaSceneTest, TheMouseWorksTheZonesAndTheButtons) {
  const float x0 = position().x;
  engine::GameObject& right =
      screen->staticThumb->gameObject().transform().find("Right")->gameObject();
  Input::injectPointerDown(centreOf(right));
  run(0.5);
  // Two units in half a second means an average above 4 units per second, which a small drift
  // cannot reach.
  EXPECT_GT(position().x, x0 + 2.0f);
  Input::injectPointerUp(centreOf(right));
  run(0.2);
  // Stopping is shown by two samples 0.2 s apart, the first taken after a short time to brake.
  // Comparing with the position at release would count the braking distance as movement.
  const float stopped = position().x;
  run(0.2);
  EXPECT_NEAR(position().x, stopped, 1e-3f);

  tap(screen->jumpButton->gameObject());
  run(0.05);
  EXPECT_GT(velocityY(), 5.0f);
  EXPECT_EQ(player->jumpCount, 1);
  // The jump has to be over before the dash button is tried, so that each button is checked by
  // itself.
  run(1.5);
  tap(screen->dashButton->gameObject());
  run(0.05);
  EXPECT_TRUE(player->isDashing);
}

}  // namespace

namespace {

class CampaignSceneTest : public testing_support::EngineTest {};

TEST_F(CampaignSceneTest, TheGameOpensOnTheCampaignLevelThePlayerIsAtAndCountsDown) {
  // The level must be chosen before BuildCampaign, which takes just the scene and opens the stored
  // level.
  Battle::DataManager::levelSelect(3);
  const Battle::ArenaScene::Built built = Battle::ArenaScene::BuildCampaign(scene());
  Battle::GameManager* game = Battle::GameManager::Instance();
  ASSERT_NE(game->levelController, nullptr);
  ASSERT_NE(game->levelController->currentLevel, nullptr);
  EXPECT_EQ(game->levelController->currentLevel->gameObject().name(), "Lv 3");
  EXPECT_GE(game->maxLevel, 10);
  ASSERT_NE(game->lobbyManager, nullptr);
  EXPECT_FALSE(game->lobbyManager->themes.empty());
  EXPECT_NEAR(built.player->transform().position().x,
              game->levelController->currentLevel->playerPos->position().x, 1e-4f);
  EXPECT_EQ(game->currentState, Battle::GAMESTATE::STOP);
  auto* ingame = dynamic_cast<Battle::IngameScreen*>(
      Battle::UIManager::Instance()->GetScreen(Battle::ScreenName::INGAME));
  // Level 3 has two bots, both on the board after the player.
  ASSERT_EQ(game->levelController->enemies.size(), 2u);
  ASSERT_EQ(ingame->scoreBoard->elements.size(), 3u);
  EXPECT_EQ(ingame->scoreBoard->elements[0]->info.characterName, "YOU");
  // A row is tied to its fighter by the game object's instance id, so this also proves that the
  // bots are listed in the order of the enemies list.
  EXPECT_EQ(ingame->scoreBoard->elements[1]->info.id,
            game->levelController->enemies[0]->gameObject().instanceId());
  // Nobody has scored yet, and CheckScore still accepts the player: a tie at zero counts in the
  // player's favour.
  EXPECT_TRUE(ingame->scoreBoard->CheckScore(built.player->playerController->infoCharacter.id));
  // This outlasts the countdown, after which the match runs and the bots become active.
  run(2.6);
  EXPECT_EQ(game->currentState, Battle::GAMESTATE::RUNNING);
  EXPECT_TRUE(built.player->playerController->isOnGround);
  for (const auto& bot : game->levelController->enemies) EXPECT_TRUE(bot->isActive);
}

TEST_F(CampaignSceneTest, PastTheLastLevelAnEarlierOneIsPlayed) {
  Battle::DataManager::levelSelect(1000);
  Battle::ArenaScene::BuildCampaign(scene());
  Battle::GameManager* game = Battle::GameManager::Instance();
  ASSERT_NE(game->levelController->currentLevel, nullptr);
  const std::string name = game->levelController->currentLevel->gameObject().name();
  // The replacement level is drawn from those below the last one, so the last level's own name
  // must not appear.
  EXPECT_NE(name, "Lv " + std::to_string(game->maxLevel));
}

}  // namespace
